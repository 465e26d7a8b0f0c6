/*
 * Renders a session as text, naming the two token fields as secret.
 */
#include "api/AuthSession.h"

#include "base/TextForm.h"

namespace zt {

QString AuthSession::toString() const
{
    return TextForm(*this).secret("accessToken").secret("refreshToken").str();
}

} // namespace zt
