#include "api/CompanyOption.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyOption::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
