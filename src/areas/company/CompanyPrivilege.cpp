/*
 * Gives a company privilege its text form, which TextForm builds from the struct.
 */
#include "areas/company/CompanyPrivilege.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyPrivilege::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
