/*
 * Renders the sign-in body as text, naming the password field as secret.
 */
#include "api/LoginRequest.h"

#include "base/TextForm.h"

namespace zt {

QString LoginRequest::toString() const
{
    return TextForm(*this).secret("password").str();
}

} // namespace zt
