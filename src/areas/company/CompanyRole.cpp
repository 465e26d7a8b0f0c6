/*
 * Gives a company role its text form, which TextForm builds from the struct.
 */
#include "areas/company/CompanyRole.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyRole::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
