/*
 * Turns a problem into text, with no field marked as secret.
 */
#include "areas/auth/RegistrationProblem.h"

#include "base/TextForm.h"

namespace zt {

QString RegistrationProblem::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
