#include "areas/devices/DeviceListItem.h"

#include "base/TextForm.h"

namespace zt {

QString DeviceListItem::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
