#pragma once

#include "areas/objects/PersonalSpaceAccess.h"
#include "areas/objects/PersonalSpaceKind.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One facility of a personal account: one of its devices of the maker's line, or one of its
// virtual objects (a partition of such a device shown as an object of its own). Texts that are
// optional are trimmed, and none when blank.
struct MyFacility
{
    PersonalSpaceKind kind = PersonalSpaceKind::device;
    QString id;
    // The device every request and every link of the facility names.
    QString deviceId;
    std::optional<QString> title;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> phoneNumber;
    std::optional<QString> workSchedule;
    bool online = false;
    // "armed", "stay", "alarm" and so on, lower-case; none when unknown.
    std::optional<QString> armState;
    // The service's own words for the state, shown as they stand in every language.
    std::optional<QString> statusText;
    bool onMonitoring = false;
    PersonalSpaceAccess access = PersonalSpaceAccess::invited;
    bool clientAdmin = false;
    std::optional<int> batteryPercent;
    std::optional<int> partitionNum;
    std::optional<QString> objectNumber;
    // The entry as it came; the facility's card reads the rest from it.
    QJsonObject raw;
    std::optional<QString> iconUrl;

    bool isVirtualObject() const { return kind == PersonalSpaceKind::virtualObject; }

    ZT_VALUE(MyFacility, kind, id, deviceId, title, address, city, phoneNumber, workSchedule,
             online, armState, statusText, onMonitoring, access, clientAdmin, batteryPercent,
             partitionNum, objectNumber, raw, iconUrl);
};

} // namespace zt
