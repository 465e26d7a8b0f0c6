#pragma once

#include "areas/objects/widgets/card/ObjectInfoItem.h"

#include <QtCore/QList>

namespace zt {

struct MonitoredObject;

// The about tab's rows in their order: the number and the address always, then the name, the
// device id, the phone, the working hours and the contract where the object has them. Each
// value is as the service sent it; only the name and the hours cannot be copied.
QList<ObjectInfoItem> objectAboutRows(const MonitoredObject& object);

} // namespace zt
