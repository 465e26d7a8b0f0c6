/*
 * Turns the form's fields into text, marking both passwords as secret.
 */
#include "areas/auth/RegistrationFields.h"

#include "base/TextForm.h"

namespace zt {

QString RegistrationFields::toString() const
{
    return TextForm(*this).secret("password").secret("repeatPassword").str();
}

} // namespace zt
