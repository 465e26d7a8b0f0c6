#include "areas/monitoring/ObjectContactsBundle.h"

#include "base/TextForm.h"

namespace zt {

QString ResponseGroupsRaw::toString() const
{
    return TextForm(*this).str();
}

QString ObjectContactsBundle::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
