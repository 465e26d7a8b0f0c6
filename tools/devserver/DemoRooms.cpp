/*
 * Carries out room and device writes on hub rows that belong to the caller of install(), and lists
 * the known device types. Each handler checks the caller, finds the hub, takes its JSON out as a
 * copy, edits that copy and stores it with putHub(); without that last step the edit is lost.
 * spaceCall() and deviceCall() run from routes registered here, while addDevice() is called from
 * outside and returns no value when the path is not its own. install() must come first, since path
 * splitting relies on the prefix it stores. Refusals set per kind of write are consulted before
 * anything is changed.
 */
#include "devserver/DemoRooms.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace zt::dev {

namespace demo_rooms {

CannedReply notFound(const QString& what)
{
    return CannedReply::envelope(QJsonValue::Undefined, 404, what + QStringLiteral(" not found"),
                                 404);
}

CannedReply badRequest(const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, message, 400);
}

// The segments of the path after the prefix, each decoded on its own, so that an id holding
// "/" or "?" stays one segment.
QStringList segmentsAfter(const ReceivedRequest& request, const QString& prefix)
{
    // The prefix comes without its closing slash, and the extra 1 skips it: after ".../space", the
    // path ".../space/sp-6/room" leaves "sp-6" and "room".
    const QByteArray raw = request.rawPath.mid(prefix.toUtf8().size() + 1);
    QStringList segments;
    for (const QByteArray& part : raw.split('/'))
        segments.append(QUrl::fromPercentEncoding(part));
    return segments;
}

// Ids may be JSON strings or numbers; as text, 2 and "2" compare equal. Other kinds, and a missing
// value, give an empty string.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

QJsonObject hubOf(const DemoObjectRow& row)
{
    // Returns a copy, so changes to it do not reach the row until putHub() stores them.
    return row.element.value(QStringLiteral("object")).toObject();
}

bool isHub(const DemoObjectRow& row)
{
    return row.element.value(QStringLiteral("rowType")).toString() == u"HUB";
}

QString spaceOf(const QJsonObject& hub)
{
    // A hub without a readable nested space id is addressed by its own "id" instead.
    const QString id = textOf(hub.value(QStringLiteral("space")).toObject().value(u"id"));
    return id.isEmpty() ? hub.value(QStringLiteral("id")).toString() : id;
}

// The hub's rooms as a list, whatever shape the row carried them in.
QJsonArray roomsOf(const QJsonObject& hub)
{
    const QJsonValue rooms = hub.value(QStringLiteral("rooms"));
    // Rooms come either as a plain array or as an object with the array under "data". Anything
    // else counts as no rooms. spaceCall() writes the result back as a plain array, so the wrapped
    // shape does not survive a write.
    QJsonArray list = rooms.isArray()    ? rooms.toArray()
                      : rooms.isObject() ? rooms.toObject().value(QStringLiteral("data")).toArray()
                                         : QJsonArray{};
    QJsonArray kept;
    for (const QJsonValue& room : list) {
        // Entries that are not objects are dropped, which lets callers treat each one as a room.
        if (room.isObject())
            kept.append(room);
    }
    return kept;
}

qsizetype roomAt(const QJsonArray& rooms, const QString& roomId)
{
    // Gives the first match, or -1, which callers must test before using it as an index.
    for (qsizetype i = 0; i < rooms.size(); ++i) {
        if (textOf(rooms.at(i).toObject().value(u"id")) == roomId)
            return i;
    }
    return -1;
}

void putHub(DemoObjectRow& row, const QJsonObject& hub)
{
    row.element.insert(QStringLiteral("object"), hub);
}

QString objectsChanged()
{
    // The message carries only its type, so a receiver has to fetch the objects again to learn
    // what changed.
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("OBJECTS_CHANGED")}})
            .toJson(QJsonDocument::Compact));
}

} // namespace demo_rooms

using namespace demo_rooms;

QString DemoRooms::quietSpaceId()
{
    // In this space spaceCall() answers a successful room creation with 204 and no body.
    return QStringLiteral("sp-6");
}

QJsonArray DemoRooms::deviceTypes()
{
    // The entries are deliberately uneven: one id is a number, "4" has no description and "5" has
    // no name either. Code that reads them must allow for this, as addDevice() does with textOf()
    // and a default model name.
    return QJsonArray{
        QJsonObject{{"id", "1"}, {"name", "DoorProtect"}, {"description", "Датчик открытия"}},
        QJsonObject{{"id", 2}, {"name", "MotionProtect"}, {"description", "Датчик движения"}},
        QJsonObject{{"id", "3"}, {"name", "FireProtect"}, {"description", "Пожарный датчик"}},
        QJsonObject{{"id", "4"}, {"name", "HomeSiren"}},
        QJsonObject{{"id", "5"}},
        QJsonObject{{"id", "6"}, {"name", "KeyPad"}, {"description", "Клавиатура"}},
    };
}

void DemoRooms::setRefusal(Write write, std::optional<CannedReply> refusal)
{
    // An empty optional clears the refusal, and the write works normally again.
    if (refusal)
        m_refusals.insert(int(write), *refusal);
    else
        m_refusals.remove(int(write));
}

std::optional<CannedReply> DemoRooms::refusalOf(Write write) const
{
    const auto it = m_refusals.constFind(int(write));
    if (it == m_refusals.constEnd())
        return std::nullopt;
    return *it;
}

void DemoRooms::install(DevServer& server, const DemoAccess& access, QList<DemoObjectRow>& rows)
{
    m_prefix = access.prefix;
    // The handlers copy this pointer, not the list, so their writes land in the caller's rows. The
    // list must therefore outlive the routes.
    QList<DemoObjectRow>* kept = &rows;
    // The three methods share one handler, which tells them apart by request.method.
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        server.routePrefix(method, access.prefix + QStringLiteral("space/"),
                           [this, access, kept](const ReceivedRequest& request) {
                               return spaceCall(request, access, *kept);
                           });
    }
    server.routePrefix("POST", access.prefix + QStringLiteral("device/"),
                       [this, access, kept](const ReceivedRequest& request) {
                           return deviceCall(request, access, *kept);
                       });
    server.route("GET", access.prefix + QStringLiteral("device/types"),
                 [access](const ReceivedRequest& request) {
                     if (std::optional<CannedReply> refusal = access.identify(request).refusal)
                         return *refusal;
                     return CannedReply::envelope(deviceTypes());
                 });
}

CannedReply DemoRooms::spaceCall(const ReceivedRequest& request, const DemoAccess& access,
                                 QList<DemoObjectRow>& rows)
{
    if (std::optional<CannedReply> refusal = access.identify(request).refusal)
        return *refusal;
    // "admin" is noted and removed so that the space id is the first part in both forms:
    // "admin/sp-6/room/r1" becomes "sp-6", "room", "r1".
    QStringList parts = segmentsAfter(request, m_prefix + QStringLiteral("space"));
    const bool admin = !parts.isEmpty() && parts.first() == u"admin";
    if (admin)
        parts.removeFirst();
    // <space>/room or <space>/room/<room>
    if (parts.size() < 2 || parts.at(1) != u"room")
        return notFound(QStringLiteral("Path"));
    const QString spaceId = parts.at(0);
    const std::optional<QString> roomId =
        parts.size() == 3 ? std::optional<QString>(parts.at(2)) : std::nullopt;
    DemoObjectRow* hubRow = nullptr;
    // The pointer stays valid for the rest of the call because rows are edited in place, with none
    // added or removed.
    for (DemoObjectRow& row : rows) {
        if (isHub(row) && spaceOf(hubOf(row)) == spaceId)
            hubRow = &row;
    }
    if (!hubRow)
        return notFound(QStringLiteral("Space"));
    QJsonObject hub = hubOf(*hubRow);
    QJsonArray rooms = roomsOf(hub);
    // Trimmed, so a name made only of spaces is refused like a missing one.
    const QString name = request.json().toObject().value(u"name").toString().trimmed();

    if (request.method == "POST" && !admin && !roomId) {
        // The space has been found by now, so an unknown space gets its 404 even while a refusal
        // is set.
        if (std::optional<CannedReply> refusal = refusalOf(Write::create))
            return *refusal;
        if (name.isEmpty())
            return badRequest(QStringLiteral("name is required"));
        // One counter serves all spaces, so rooms created in different hubs get different ids.
        const QJsonObject room{{"id", QStringLiteral("room-new-%1").arg(++m_lastRoom)},
                               {"name", name}};
        rooms.append(room);
        hub.insert(QStringLiteral("rooms"), rooms);
        putHub(*hubRow, hub);
        // The room is already stored here, so a client that gets the empty 204 has to read the
        // rooms again to learn the new id.
        if (spaceId == quietSpaceId())
            return CannedReply::text(204, QByteArray(), QByteArray());
        return CannedReply::envelope(room);
    }
    if (!roomId)
        return notFound(QStringLiteral("Room"));
    // A result of -1 is judged only after the method and the refusal, so a refusal that is set
    // takes precedence over an unknown room.
    const qsizetype at = roomAt(rooms, *roomId);
    if (request.method == "PUT" && !admin) {
        if (std::optional<CannedReply> refusal = refusalOf(Write::rename))
            return *refusal;
        if (at < 0)
            return notFound(QStringLiteral("Room"));
        if (name.isEmpty())
            return badRequest(QStringLiteral("name is required"));
        // Starts from the existing room so that its other fields, such as "defaultRoom", survive
        // the rename.
        QJsonObject room = rooms.at(at).toObject();
        room.insert(QStringLiteral("name"), name);
        rooms.replace(at, room);
    } else if (request.method == "DELETE" && admin) {
        if (std::optional<CannedReply> refusal = refusalOf(Write::remove))
            return *refusal;
        if (at < 0)
            return notFound(QStringLiteral("Room"));
        // A missing flag reads as false, so only a room marked true is kept. This returns before
        // putHub(), leaving the hub as it was.
        if (rooms.at(at).toObject().value(u"defaultRoom").toBool())
            return CannedReply::envelope(QJsonValue::Undefined, 409,
                                         QStringLiteral("The default room stays"), 409);
        rooms.removeAt(at);
    } else {
        return notFound(QStringLiteral("Path"));
    }
    // Reached only by a successful rename or removal; the failing branches have returned by now.
    hub.insert(QStringLiteral("rooms"), rooms);
    putHub(*hubRow, hub);
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoRooms::deviceCall(const ReceivedRequest& request, const DemoAccess& access,
                                  QList<DemoObjectRow>& rows) const
{
    if (std::optional<CannedReply> refusal = access.identify(request).refusal)
        return *refusal;
    // Expects "<device>/assign-to-room/<room>" or the same with "detach-from-room".
    const QStringList parts = segmentsAfter(request, m_prefix + QStringLiteral("device"));
    if (parts.size() != 3 ||
        (parts.at(1) != u"assign-to-room" && parts.at(1) != u"detach-from-room"))
        return notFound(QStringLiteral("Path"));
    const bool assign = parts.at(1) == u"assign-to-room";
    // Unlike in spaceCall(), the refusal comes before any lookup, so it also answers for an
    // unknown device.
    if (std::optional<CannedReply> refusal = refusalOf(assign ? Write::assign : Write::detach))
        return *refusal;
    const QString& deviceId = parts.at(0);
    const QString& roomId = parts.at(2);
    // The path names no hub, so the hubs are searched in order and the first device with this id
    // is taken.
    for (DemoObjectRow& row : rows) {
        if (!isHub(row))
            continue;
        QJsonObject hub = hubOf(row);
        QJsonArray devices = hub.value(QStringLiteral("devices")).toArray();
        for (qsizetype i = 0; i < devices.size(); ++i) {
            QJsonObject device = devices.at(i).toObject();
            if (textOf(device.value(u"id")) != deviceId)
                continue;
            const QJsonArray rooms = roomsOf(hub);
            // The room must belong to the device's own hub, and this holds for detaching as well.
            const qsizetype at = roomAt(rooms, roomId);
            if (at < 0)
                return notFound(QStringLiteral("Room"));
            if (assign)
                device.insert(
                    QStringLiteral("room"),
                    QJsonObject{{"id", roomId}, {"name", rooms.at(at).toObject().value(u"name")}});
            else
                device.remove(QStringLiteral("room"));
            // The copies go back from the inside out: device into list, list into hub, hub into
            // row. Leaving out one step would drop the change.
            devices.replace(i, device);
            hub.insert(QStringLiteral("devices"), devices);
            putHub(row, hub);
            return CannedReply::envelope(QJsonValue::Null);
        }
    }
    return notFound(QStringLiteral("Device"));
}

std::optional<CannedReply> DemoRooms::addDevice(const ReceivedRequest& request,
                                                const DemoAccess& access,
                                                QList<DemoObjectRow>& rows) const
{
    const QStringList parts = segmentsAfter(request, m_prefix + QStringLiteral("hub"));
    // Only "<hub>/room/<room>/devices/add" is taken. The path is tested before the caller is
    // identified, so other hub calls pass through without being refused here.
    if (parts.size() != 5 || parts.at(1) != u"room" || parts.at(3) != u"devices" ||
        parts.at(4) != u"add")
        return std::nullopt;
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return caller.refusal;
    if (std::optional<CannedReply> refusal = refusalOf(Write::addDevice))
        return refusal;
    const QJsonObject body = request.json().toObject();
    const QString name = body.value(u"name").toString().trimmed();
    const QString typeId = textOf(body.value(u"deviceTypeId"));
    // Stays empty when no type matches, which the check below treats as an unknown type. Type "5"
    // passes because it has an id, and its missing name later becomes the model "Device".
    QJsonObject type;
    for (const QJsonValue& known : deviceTypes()) {
        if (textOf(known.toObject().value(u"id")) == typeId)
            type = known.toObject();
    }
    if (name.isEmpty() || type.isEmpty())
        return badRequest(QStringLiteral("name and a known deviceTypeId are required"));
    for (DemoObjectRow& row : rows) {
        QJsonObject hub = hubOf(row);
        // The hub is matched by its own id, not by the space id that spaceCall() uses.
        if (!isHub(row) || hub.value(u"id").toString() != parts.at(0))
            continue;
        const QJsonArray rooms = roomsOf(hub);
        const qsizetype at = roomAt(rooms, parts.at(2));
        if (at < 0)
            return notFound(QStringLiteral("Room"));
        QJsonArray devices = hub.value(QStringLiteral("devices")).toArray();
        // The id is numbered from the count before the append: a hub "h1" with four devices gives
        // "h1-new-5".
        QJsonObject device{
            {"id", QStringLiteral("%1-new-%2").arg(parts.at(0)).arg(devices.size() + 1)},
            {"title", name},
            {"model", type.value(u"name").toString(QStringLiteral("Device"))},
            {"deviceTypeId", typeId},
            {"status", "online"},
            {"room",
             QJsonObject{{"id", parts.at(2)}, {"name", rooms.at(at).toObject().value(u"name")}}}};
        devices.append(device);
        hub.insert(QStringLiteral("devices"), devices);
        putHub(row, hub);
        // Sent after putHub(), so a client that reads the objects again on this message finds the
        // new device.
        access.alerts.pushToCompany(caller.companyId, objectsChanged());
        return CannedReply::envelope(device);
    }
    return notFound(QStringLiteral("Hub"));
}

} // namespace zt::dev
