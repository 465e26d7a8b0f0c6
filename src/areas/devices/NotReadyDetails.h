#pragma once

#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace zt {

// One zone that kept a device from arming; no name when the device gave none or only a
// generic "Zone 5".
struct NotReadyZone
{
    int number = 0;
    std::optional<QString> name;

    ZT_VALUE(NotReadyZone, number, name);
};

// Why a device refused to arm: its zones ascending by number, one entry a number, and the
// groups it named, in the order received.
struct NotReadyDetails
{
    QList<NotReadyZone> zones;
    QStringList groups;

    ZT_VALUE(NotReadyDetails, zones, groups);
};

// Only a refusal with status 409 carries details, read from the answer's "data"; a "data"
// that is no map gives empty details. Any other failure gives none.
std::optional<NotReadyDetails> parseNotReadyDetails(const std::exception& error);

// One sentence in the current language naming what was not ready: the zones when there are
// any, else the groups, else that the device rejected the command.
QString describeNotReady(const NotReadyDetails& details);

} // namespace zt
