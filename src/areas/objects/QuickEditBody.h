#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

struct MonitoredObject;

// What the quick "Edit object" form of a hub or a virtual object holds: five texts.
struct QuickEditFields
{
    QString name;
    QString address;
    QString contract;
    QString phone;
    QString workingHours;

    ZT_VALUE(QuickEditFields, name, address, contract, phone, workingHours);
};

// The form as it opens: the object's name, address and contract, its raw phone and hours.
QuickEditFields quickEditFieldsOf(const MonitoredObject& object);

// The body of POST "hub/" + techId + "/object/edit": every text trimmed, blanks sent as empty
// texts, "hubId" the object's techId, and the contract's signing date and party, which the
// form does not show, only when the object has them and as they are.
QJsonObject quickEditBody(const MonitoredObject& object, const QuickEditFields& fields);

} // namespace zt
