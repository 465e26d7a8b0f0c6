/*
 * Renders the token pair as text, naming both fields as secret.
 */
#include "api/LoginResponse.h"

#include "base/TextForm.h"

namespace zt {

QString LoginResponse::toString() const
{
    return TextForm(*this).secret("accessToken").secret("refreshToken").str();
}

} // namespace zt
