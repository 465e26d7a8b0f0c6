#pragma once

#include <QtCore/QJsonArray>

namespace zt::dev {

// The equipment a demo hub carries on its list row: its devices, rooms and groups, made from
// the hub's position alone. Between them the devices show every reading of the card's device
// panels: a battery as a number, as a text with a low or a high charge, or none; a signal from
// none to full, as a number or a text, and one the panels cannot read; a closed, an open and an
// upper-case "CLOSED" case; mains power on, on battery, or not said; a room as a map or a text.
struct DemoHubEquipment
{
    static QJsonArray devices(int hubIndex);
    // The first room is the hub's default room.
    static QJsonArray rooms(int hubIndex);
    static QJsonArray groups(int hubIndex);
};

} // namespace zt::dev
