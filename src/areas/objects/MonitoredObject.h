#pragma once

#include "areas/objects/MonitoredObjectType.h"
#include "areas/objects/MonitoringLink.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace zt {

// One row of the unified objects list: a hub, a noda device or a virtual object.
struct MonitoredObject
{
    QString id;
    MonitoredObjectType type = MonitoredObjectType::hub;
    // The number shown to operators.
    QString number;
    QString name;
    QString address;
    QString contract;
    // The device id that every device request puts in its path.
    QString techId;
    bool online = false;
    QString statusName;
    QString statusNameRus;
    bool onMonitoring = false;
    // The row as received; getters read the less common keys from it.
    QJsonObject raw;
    // Shared rather than copied so that equality sees identity: a link read from a new answer
    // always counts as a change. Null when the row has none.
    std::shared_ptr<const MonitoringLink> monitoring;

    // The less common facts, read from raw each time by the list's text, list and number rules
    // (MonitoredObjectRaw.cpp); of several keys the first that is present wins.
    QString contractNote() const;
    QString contractCounterparty() const;
    QString contractValidUntil() const;
    QString contractSignDate() const;
    QString workSchedule() const;
    QString alarmCancelWord() const;
    QString phoneNumber() const;
    // "phoneNumbers" when it is a list, else phoneNumber() alone when it is not empty.
    QStringList phoneNumbers() const;
    // "emails" when it is a list, else "email" alone when it is not empty.
    QStringList emails() const;
    QString country() const;
    QString region() const;
    QString city() const;
    QString postalCode() const;
    std::optional<double> latitude() const;
    std::optional<double> longitude() const;

    ZT_VALUE(MonitoredObject, id, type, number, name, address, contract, techId, online, statusName,
             statusNameRus, onMonitoring, raw, monitoring);
};

} // namespace zt
