/*
 * Renders the registration body as text; of its six fields only the password is named as secret.
 */
#include "api/RegisterRequest.h"

#include "base/TextForm.h"

namespace zt {

QString RegisterRequest::toString() const
{
    return TextForm(*this).secret("password").str();
}

} // namespace zt
