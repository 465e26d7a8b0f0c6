#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>

namespace zt::dev {

// The equipment a demo hub carries on its list row: its devices, rooms and groups, made from
// the hub's position alone. Between them the devices show every reading of the card's device
// panels: a battery as a number, as a text with a low or a high charge, or none; a signal from
// none to full, as a number or a text, and one the panels cannot read; a closed, an open and an
// upper-case "CLOSED" case; mains power on, on battery, or not said; a room as a map or a text.
// Every hub has a device in no room, free to be attached, and its hub's rooms view one shows.
struct DemoHubEquipment
{
    static QJsonArray devices(int hubIndex);
    // The first room is the hub's default room. One hub (oddRoomsHub) sends them inside
    // {"data": [...]} with a text, a number, an empty map and a blank name among them, which
    // read as rooms without ids and are left out.
    static QJsonValue rooms(int hubIndex);
    static QJsonArray groups(int hubIndex);
    // The hub's "space": with an "id" on every third hub, with only a name on the next one,
    // none on the others (the space is then the hub's own id).
    static QJsonValue space(int hubIndex);

    static constexpr int oddRoomsHub = 7;
};

} // namespace zt::dev
