#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// The rooms of the hubs' spaces and the devices in them, kept on the listed hub rows so that
// the next list page carries every change:
// - POST "space/<space>/room" {"name"} adds a room and answers {"data": {"id", "name"}}; the
//   space quietSpaceId() adds it too but answers 204 without a body;
// - PUT "space/<space>/room/<room>" {"name"} renames, DELETE "space/admin/<space>/room/<room>"
//   deletes;
// - POST "device/<device>/assign-to-room/<room>" and ".../detach-from-room/<room>" put a
//   device in a room and take it out;
// - GET "device/types": the device types, one without "description", one without either, one
//   whose id is a number;
// - POST "hub/<hub>/room/<room>/devices/add" {"name", "deviceTypeId"} (through DemoObjects)
//   appends a device to the hub's "devices" and tells the company "OBJECTS_CHANGED".
// A space is the "id" of a hub's "space" map, else the hub's own id. Ids are one path segment
// each, percent-decoded. An unknown space, room, hub or device is 404; a test asks for a
// refusal of any one write with setRefusal.
class DemoRooms
{
public:
    // The writes a refusal names.
    enum class Write
    {
        create,
        rename,
        remove,
        assign,
        detach,
        addDevice
    };

    static QString quietSpaceId();
    static QJsonArray deviceTypes();

    // That write is answered so from now on; none answers again.
    void setRefusal(Write write, std::optional<CannedReply> refusal);

    void install(DevServer& server, const DemoAccess& access, QList<DemoObjectRow>& rows);
    // POST "hub/" + rest, when rest is "<hub>/room/<room>/devices/add"; none otherwise.
    std::optional<CannedReply> addDevice(const ReceivedRequest& request, const DemoAccess& access,
                                         QList<DemoObjectRow>& rows) const;

private:
    CannedReply spaceCall(const ReceivedRequest& request, const DemoAccess& access,
                          QList<DemoObjectRow>& rows);
    CannedReply deviceCall(const ReceivedRequest& request, const DemoAccess& access,
                           QList<DemoObjectRow>& rows) const;
    std::optional<CannedReply> refusalOf(Write write) const;

    QString m_prefix;
    QHash<int, CannedReply> m_refusals;
    int m_lastRoom = 0;
};

} // namespace zt::dev
