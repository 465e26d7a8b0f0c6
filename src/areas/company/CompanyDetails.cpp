#include "areas/company/CompanyDetails.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyDetails::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
