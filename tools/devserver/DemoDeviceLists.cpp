/*
 * Answers reads of the demo devices' users, partitions, zones and icons, and takes changes to the
 * users and icons. install keeps the server, gate and prefix, then has installDevice add a set of
 * routes for each device; the handlers build their replies at request time from fixed demo records
 * and the state held here. Config lists take the stored edits from m_writes first and the icon
 * addresses last. The handlers point to this object, which must outlive their use.
 */
#include "devserver/DemoDeviceLists.h"

#include "devserver/DemoDeviceRecords.h"
#include "devserver/DemoDeviceUserWrites.h"
#include "devserver/DemoHubEquipment.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

// As the devices keep them: the mask under "permissionMask" or, from older firmware,
// "permissions", and keys the console never reads ("master", "hasPin", "updatedAt") that a save
// must send back unchanged.
QJsonArray demoDeviceUsers()
{
    // "enabled" comes as a flag, a number and a text, the card under three different keys, and
    // user 2's partitions hold "1" and "x", so a reader of this list meets each form. User 4 has
    // neither partitions nor a mask.
    return {QJsonObject{{"userNum", 1},
                        {"name", "Администратор"},
                        {"master", true},
                        {"tmCard", "12345678"},
                        {"partitions", QJsonArray{1, 2}},
                        {"permissionMask", 255},
                        {"hasPin", true},
                        {"updatedAt", "2026-11-02T08:15:00Z"},
                        {"enabled", true}},
            QJsonObject{{"userNum", 2},
                        {"name", "Охранник"},
                        {"master", false},
                        {"tmCardId", "A1B2C"},
                        {"partitions", QJsonArray{"1", "x"}},
                        {"permissions", 3},
                        {"hasPin", false},
                        {"updatedAt", "2026-12-01T17:40:00Z"},
                        {"enabled", 1}},
            QJsonObject{{"userNum", 3},
                        {"userName", "Уволенный"},
                        {"tmKey", "-"},
                        {"partitions", QJsonArray{}},
                        {"permissions", 0},
                        {"enabled", "false"}},
            QJsonObject{{"userNum", 4}, {"name", ""}, {"tmKey", "9F"}, {"enabled", "true"}}};
}

// Shared by the partition list and the names list, so both show the same name before and after a
// refresh. Any number but 1 gets the second name, so a new partition needs its own case.
QString partitionName(int number, bool reread)
{
    if (number == 1)
        return reread ? DemoDeviceLists::rereadName : QStringLiteral("Торговый зал");
    return QStringLiteral("Склад");
}

// The runtime and config forms are two halves that a reader joins by number: 1, 2, 5 and 6 are in
// both. reread changes nothing but the name of partition 1, and that in the config form alone.
QJsonArray demoPartitions(bool runtime, bool reread)
{
    QJsonArray partitions;
    for (int number = 1; number <= 2; ++number) {
        // The second partition's runtime names its number by "id" alone.
        QJsonObject partition{{runtime && number == 2 ? "id" : "partitionNum", number}};
        if (runtime) {
            partition.insert(QStringLiteral("state"), number == 1 ? "DISARMED" : "ARMED");
        } else {
            partition.insert(QStringLiteral("name"), partitionName(number, reread));
            partition.insert(QStringLiteral("exitDelay"), 30);
            partition.insert(QStringLiteral("enabled"), true);
        }
        partitions.append(partition);
    }
    // Firmware of other years: the state under "status" alone, and as a code number.
    if (runtime) {
        partitions.append(QJsonObject{{"partitionNum", 5}, {"status", "STAY"}});
        partitions.append(QJsonObject{{"partitionNum", 6}, {"state", 0}});
    } else {
        partitions.append(QJsonObject{{"partitionNum", 5}, {"name", "Офис"}, {"enabled", true}});
        partitions.append(
            QJsonObject{{"partitionNum", 6}, {"name", "Подсобка"}, {"enabled", true}});
        // Free slots, reported out of order.
        partitions.append(QJsonObject{{"partitionNum", 4}, {"name", ""}, {"enabled", false}});
        partitions.append(QJsonObject{{"partitionNum", 3}, {"name", "Резерв"}, {"enabled", 0}});
    }
    return partitions;
}

// Zones beyond the first three, so that each algorithm and each alarm or fault state shows:
// number, name (empty where the device has none), algorithm, runtime state.
struct DemoZone
{
    int number;
    const char* name;
    int algorithm;
    int state;
};
// Numbers 6 and 8 are left out because demoZones adds them to the config as disabled zones; a row
// with either would double that number.
const DemoZone kMoreZones[] = {
    {4, "Тамбур", 2, 1},
    {5, "", 4, 2},
    {7, "Сейф", 5, 3},
    {9, "Тревожная кнопка", 6, 4},
    {10, "Дымовой датчик", 7, 5},
    {11, "", 8, 6},
    {12, "Котельная", 9, 0},
    {13, "Ключ", 10, 0},
    {14, "Датчик двора", 42, 0},
};

// As with the partitions, runtime and config are joined by number, and zone 2's runtime gives its
// number under "id". The first three zones are written out here, the others come from kMoreZones.
QJsonArray demoZones(bool runtime)
{
    QJsonArray zones;
    const char* names[] = {"Входная дверь", "Зона 2", "Окно склада"};
    for (int number = 1; number <= 3; ++number) {
        QJsonObject zone{{runtime && number == 2 ? "id" : "zoneNum", number}};
        if (runtime) {
            // Zone 3 is the one that is not ready, and zone 1 the one with the right to a bypass;
            // the rows of kMoreZones carry neither key.
            zone.insert(QStringLiteral("ready"), number != 3);
            zone.insert(QStringLiteral("state"), 0);
            zone.insert(QStringLiteral("bypass"), number == 1);
        } else {
            // The names are indexed by number less one, so the loop's upper bound and the array
            // must grow together.
            zone.insert(QStringLiteral("name"), names[number - 1]);
            zone.insert(QStringLiteral("partitionNum"), number == 3 ? 2 : 1);
            zone.insert(QStringLiteral("type"), number == 1 ? "ENTRY_EXIT" : "INSTANT");
            zone.insert(QStringLiteral("algorithmId"), number == 1 ? 1 : 3);
        }
        zones.append(zone);
    }
    for (const DemoZone& more : kMoreZones) {
        if (runtime) {
            zones.append(QJsonObject{{"zoneNum", more.number}, {"state", more.state}});
        } else {
            // Even numbers go to partition 1 and odd ones to partition 2: zone 4 to the first,
            // zone 5 to the second. Algorithm 9, which zone 12 has, gets an entry delay of 60 and
            // the others 20.
            zones.append(QJsonObject{{"zoneNum", more.number},
                                     {"name", QString::fromUtf8(more.name)},
                                     {"partitionNum", more.number % 2 == 0 ? 1 : 2},
                                     {"algorithmId", more.algorithm},
                                     {"entryDelayS", more.algorithm == 9 ? 60 : 20},
                                     {"exitDelayS", 30}});
        }
    }
    // Disabled zones have no runtime record, and they tell it once as the text "false" and once as
    // a flag. They also stand out of order.
    if (!runtime) {
        zones.append(QJsonObject{{"zoneNum", 8}, {"name", ""}, {"enabled", "false"}});
        zones.append(QJsonObject{{"zoneNum", 6}, {"name", "Свободная"}, {"enabled", false}});
    }
    return zones;
}

// The "3" without a name and the key "x" are there beside the two real names, so a reader has to
// cope with a null and with a key that is not a number.
QJsonObject demoPartitionNames(bool reread)
{
    return {{"1", partitionName(1, reread)},
            {"2", partitionName(2, reread)},
            {"3", QJsonValue()},
            {"x", "не номер"}};
}

} // namespace

// An id without a case here gives an empty list, which the hub route answers with 200. The second
// device of "h-10" has an empty title and its name under "objectName", and its status is in lower
// case.
QJsonArray DemoDeviceLists::hubDevices(const QString& hubId)
{
    if (hubId == QLatin1StringView("h-10")) {
        return {QJsonObject{{"deviceId", "d-11"},
                            {"title", "Кнопка тревоги"},
                            {"hubNumber", "1001"},
                            {"status", "ONLINE"}},
                QJsonObject{{"deviceId", "d-12"},
                            {"title", ""},
                            {"objectName", "Датчик двери"},
                            {"hubNumber", "1001"},
                            {"status", "offline"}}};
    }
    if (hubId == disarmedHub) {
        QJsonArray devices;
        // The equipment names its key "id"; it becomes "deviceId" here, the key by which install
        // reads these records back to add the devices' routes.
        for (const QJsonValue& device : DemoHubEquipment::devices(disarmedHubIndex))
            devices.append(QJsonObject{{"deviceId", device["id"]},
                                       {"title", device["title"]},
                                       {"hubNumber", "4004"},
                                       {"status", device["status"]}});
        return devices;
    }
    return {};
}

void DemoDeviceLists::install(DevServer& server, const DemoAccess& access)
{
    // These come first because installDevice registers through m_server and its handlers ask
    // m_gate. The prefix is kept for setNoda, which may add a noda later.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    installDevice(access.prefix, QStringLiteral("noda/"), QStringLiteral("n-20"), true);
    // The warehouse's siren too: its offline hub shows the offline notice over real records.
    for (const char* device : {"d-11", "d-12", "d-31", "h-10", "h-30"})
        installDevice(commandBase, QStringLiteral("api/v1/devices/"), QLatin1String(device), false);
    // Taken from the same list that the hub route answers with, so each device listed there has
    // its own routes as well.
    for (const QJsonValue& device : hubDevices(disarmedHub))
        installDevice(commandBase, QStringLiteral("api/v1/devices/"), device["deviceId"].toString(),
                      false);
    // The pharmacy's store room is partition 1 of its noda.
    server.route(
        "GET", access.prefix + QStringLiteral("noda/virtual-objects/n-20/partition/1/zones/config"),
        [this](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            // Built for each request, so a stored write shows in the next answer. The partition's
            // list name keeps its writes apart from those to the noda's own zones.
            const QJsonArray zones = m_writes.applied(
                DemoDeviceConfigWrites::partitionList("n-20", 1), "zones", demoZones(false));
            return CannedReply::json(200, QJsonObject{{"data", zones}});
        });
    // Pictures pass the gate as well, so a reader has to send the same credentials as for the
    // lists.
    server.routePrefix("GET", iconsBase, [this](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return storedIcon(request);
    });
    // The list name must equal the one in the GET route above, or the writes would be stored and
    // never shown there.
    m_writes.installPartition(
        server, m_gate, access.prefix + QStringLiteral("noda/virtual-objects/n-20/partition/1"),
        DemoDeviceConfigWrites::partitionList("n-20", 1));
    server.route("GET", commandBase + QStringLiteral("api/v1/devices/hub"),
                 [this](const ReceivedRequest& request) {
                     if (auto refusal = m_gate(request))
                         return *refusal;
                     const QString hubId = request.query.queryItemValue(QStringLiteral("hubId"));
                     // A failure is kept apart from a hub without devices: this hub gets 500, an
                     // unknown one 200 with an empty list.
                     if (hubId == unlistedHub)
                         return CannedReply::json(
                             500, QJsonObject{{"message", "Hub devices are not available"}});
                     return CannedReply::json(200, QJsonObject{{"data", hubDevices(hubId)}});
                 });
}

// noda decides three things: the addresses of the two runtime lists, whether the bypass routes are
// added and whether icons can be uploaded. base and middle both end in a slash, as the id is put
// right after them.
void DemoDeviceLists::installDevice(const QString& base, const QString& middle,
                                    const QString& deviceId, bool noda)
{
    // Puts the demo users in place, over any already held, so setNoda has to store its own users
    // after this call.
    m_users.insert(deviceId, demoDeviceUsers());
    const QString root = base + middle + deviceId;
    using Body = std::function<QJsonValue()>;
    // root is captured by reference, which holds because add is used within this function alone.
    // The inner handler takes a copy of body and calls it for each request, so the reply shows the
    // state of that moment.
    const auto add = [this, &root](const QByteArray& method, const QString& sub, Body body) {
        m_server->route(method, root + sub, [this, body](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            return CannedReply::json(200, body());
        });
    };
    // A device that was never refreshed has no entry, and value then gives false, the name before
    // the refresh.
    const auto reread = [this, deviceId] { return m_reread.value(deviceId); };
    const auto readAgain = [this, deviceId] { m_reread.insert(deviceId, true); };
    // The plain list is a bare array, while the refreshed one is wrapped in "data"; both hold the
    // same users.
    add("GET", QStringLiteral("/users"), [this, deviceId] { return m_users.value(deviceId); });
    add("GET", QStringLiteral("/users/refresh"), [this, deviceId] {
        return QJsonObject{{"data", m_users.value(deviceId)}};
    });
    // The runtime takes no stored edits and no icons; those belong to the config lists.
    add("GET", noda ? QStringLiteral("/partitions/runtime") : QStringLiteral("/partitions"), [] {
        return QJsonObject{{"items", demoPartitions(true, false)}};
    });
    // The lists show what the editor wrote in place of the records of those numbers.
    const auto stored = [this, deviceId](const char* kind, QJsonArray records) {
        return m_writes.applied(DemoDeviceConfigWrites::deviceList(deviceId),
                                QLatin1StringView(kind), records);
    };
    // Goes on after stored: a written record replaces the demo one whole, so an address put on
    // earlier would be lost with it.
    const auto withIcons = [this, deviceId](const char* kind, QJsonArray records) {
        return iconsOn(deviceId, QString::fromLatin1(kind), std::move(records));
    };
    add("GET", QStringLiteral("/partitions/config"), [reread, stored, withIcons] {
        return QJsonObject{
            {"data",
             withIcons("partitions", stored("partitions", demoPartitions(false, reread())))}};
    });
    // The mark stays set, so after one refresh the plain config list and the names list show the
    // new name too.
    add("GET", QStringLiteral("/partitions/config/refresh"), [readAgain, stored, withIcons] {
        readAgain();
        return QJsonObject{
            {"data", withIcons("partitions", stored("partitions", demoPartitions(false, true)))}};
    });
    // A device the bench holds keeps its own zones; the others show what the editor wrote in
    // place of the demo records of those numbers.
    const auto zones = [this, deviceId, stored, withIcons](bool runtime) {
        // Looked up at each request, so zones given through setNoda show on routes that were added
        // before. Held zones take icons, but neither the stored writes nor the bypasses.
        const auto held = m_heldZones.constFind(deviceId);
        if (held != m_heldZones.constEnd())
            return runtime ? held->runtime : withIcons("zones", held->config);
        return runtime ? m_writes.withBypass(deviceId, demoZones(true))
                       : withIcons("zones", stored("zones", demoZones(false)));
    };
    add("GET", noda ? QStringLiteral("/zones/runtime") : QStringLiteral("/zones"), [zones] {
        return QJsonObject{{"zones", zones(true)}};
    });
    add("GET", QStringLiteral("/zones/config"), [zones] {
        // Kept in a variable because the answer needs the list and its size together. This reply
        // nests the zones under "content", while the refresh below puts them straight under
        // "data".
        const QJsonArray config = zones(false);
        return QJsonObject{
            {"data", QJsonObject{{"content", config}, {"total", int(config.size())}}}};
    });
    // The zones do not depend on the mark; what it changes is the name of partition 1 in later
    // answers.
    add("POST", QStringLiteral("/zones/config/refresh"), [readAgain, zones] {
        readAgain();
        return QJsonObject{{"data", zones(false)}};
    });
    // Gets the same id that stored passes to deviceList, so writes are kept under the name by
    // which the lists above look them up.
    m_writes.installDevice(*m_server, m_gate, root, deviceId, noda);
    add("GET", QStringLiteral("/partition-names"), [reread] {
        return QJsonObject{{"data", demoPartitionNames(reread())}};
    });
    for (const char* method : {"DELETE", "PUT"}) {
        m_server->routePrefix(
            method, root + QStringLiteral("/users/"),
            [this, deviceId, root](const ReceivedRequest& request) {
                if (auto refusal = m_gate(request))
                    return *refusal;
                // Leaves what follows "/users/": "2" for the user, or "2/pin" for the PIN.
                return userChange(deviceId,
                                  request.path.mid(root.size() + QStringLiteral("/users/").size()),
                                  request);
            });
    }
    if (noda) {
        m_server->routePrefix("POST", root + QStringLiteral("/"),
                              [this, base](const ReceivedRequest& request) {
                                  if (auto refusal = m_gate(request))
                                      return *refusal;
                                  // Cuts off base alone, so that iconUpload still finds the device
                                  // in the path: "noda/n-20/zones/3/icon".
                                  return iconUpload(request.path.mid(base.size()), request);
                              });
    }
}

// Takes the three changes to a user: PUT "<n>" stores the record, DELETE "<n>" removes it and PUT
// "<n>/pin" sets the PIN. The last two need a user who is in the list.
CannedReply DemoDeviceLists::userChange(const QString& deviceId, const QString& rest,
                                        const ReceivedRequest& request)
{
    const QStringList parts = rest.split(u'/');
    bool numeric = false;
    const int user = parts.value(0).toInt(&numeric);
    // A reference, not a copy: the changes below must reach the list that the GET routes read.
    QJsonArray& users = m_users[deviceId];
    // Comes before the search, so a number that is not in the list yet does not end in the 404
    // below but is left to storeDeviceUser.
    if (numeric && request.method == "PUT" && parts.size() == 1)
        return storeDeviceUser(users, user, request.json());
    qsizetype found = -1;
    // A first part that is not a number skips the search and ends as an unknown user, rather than
    // being taken for user 0.
    for (qsizetype i = 0; numeric && i < users.size(); ++i) {
        if (users.at(i).toObject().value("userNum").toInt() == user)
            found = i;
    }
    if (found < 0)
        return CannedReply::json(404, QJsonObject{{"message", "user not found"}});
    if (request.method == "DELETE" && parts.size() == 1) {
        users.removeAt(found);
        // The PIN goes with the user, or a later user of the same number would seem to have it.
        m_pins[deviceId].remove(user);
        return CannedReply::json(200, QJsonObject{{"data", QJsonObject{{"deleted", user}}}});
    }
    if (request.method == "PUT" && parts.size() == 2 && parts.at(1) == u"pin") {
        // A PIN sent as a number reads as an empty text and is refused like a missing one: {"pin":
        // "1234"} passes, {"pin": 1234} gets 400.
        const QString pin = request.json().toObject().value("pin").toString();
        if (pin.isEmpty())
            return CannedReply::json(400, QJsonObject{{"message", "pin required"}});
        // Kept beside the users and not in the record, so no list gives the PIN out; pin reads it
        // back.
        m_pins[deviceId].insert(user, pin);
        return CannedReply::json(200, QJsonObject{{"data", QJsonObject{{"updated", user}}}});
    }
    return CannedReply::json(404, QJsonObject{{"message", "no such call"}});
}

// Checks the address, then the content type, then cuts the file out of the multipart body by hand.
// Nothing is recorded until all three have passed, so a refused upload leaves the earlier icon in
// place.
CannedReply DemoDeviceLists::iconUpload(const QString& path, const ReceivedRequest& request)
{
    // "noda/<id>/zones/<n>/icon" or "noda/<id>/partitions/<n>/icon".
    const QStringList parts = path.split(u'/');
    // The size is tested first, as the at calls after it need all five parts.
    if (parts.size() != 5 || parts.at(4) != u"icon" ||
        (parts.at(2) != u"zones" && parts.at(2) != u"partitions"))
        return CannedReply::json(404, QJsonObject{{"message", "no such call"}});
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return CannedReply::json(415, QJsonObject{{"message", "multipart expected"}});
    // 9 is the length of "boundary=". The value is taken up to the end of the header, so it has to
    // be the last parameter and stand without quotes. In the body two dashes come before it.
    const QByteArray boundary = "--" + type.mid(at + 9);
    // The part named "file": its head up to the blank line, its bytes up to the next boundary.
    const qsizetype head = request.body.indexOf("name=\"file\"");
    const qsizetype start = request.body.indexOf("\r\n\r\n", head);
    // Each search starts where the one before it ended. The line break before the boundary belongs
    // to the boundary, so it is part of the search and not of the file.
    const qsizetype end = request.body.indexOf("\r\n" + boundary, start);
    if (head < 0 || start < 0 || end < 0)
        return CannedReply::json(400, QJsonObject{{"message", "file part missing"}});
    IconUpload upload;
    upload.path = path;
    // Cut down to this part's head, so a name or type in the file's bytes or in a later part is
    // not picked up.
    const QByteArray partHead = request.body.mid(head, start - head);
    const qsizetype nameAt = partHead.indexOf("filename=\"");
    if (nameAt >= 0) {
        // 10 is the length of the text searched for with its opening quote; the name runs from
        // there to the next quote.
        const qsizetype from = nameAt + 10;
        upload.fileName = partHead.mid(from, partHead.indexOf('"', from) - from);
    }
    const qsizetype typeAt = partHead.indexOf("Content-Type: ");
    // 14 is the length of the header's name with colon and space. The rest of the head is taken as
    // the type, so this must be its last header.
    if (typeAt >= 0)
        upload.contentType = partHead.mid(typeAt + 14).trimmed();
    // The four bytes of the blank line stand between head and file: with start at 100 and end at
    // 612 the file begins at 104 and has 508 bytes.
    upload.size = end - (start + 4);
    m_iconUploads.append(upload);
    // Kept on the record under a relative address of the double's own, changed by every upload
    // so that the picture is asked for again; the answer names another, as the service's may.
    StoredIcon& icon = m_icons[parts.at(1)][parts.at(2) + u'/' + parts.at(3)];
    icon.bytes = request.body.mid(start + 4, upload.size);
    icon.contentType = upload.contentType;
    // Counts the uploads kept for all devices and slots together: if zone 3 gets the first and
    // zone 4 the second, a new picture for zone 3 is version 3, so its address changes.
    icon.version = int(m_iconUploads.size());
    return CannedReply::json(
        200, QJsonObject{{"data", QJsonObject{{"iconUrl", DemoDeviceRecords::pictureAddress(
                                                              QStringLiteral("control-panel"))}}}});
}

// Gives the records with an uploaded icon their address and returns the others as they came.
// records is a copy of the caller's, so the stored edits are not touched.
QJsonArray DemoDeviceLists::iconsOn(const QString& deviceId, const QString& kind,
                                    QJsonArray records) const
{
    const auto icons = m_icons.constFind(deviceId);
    if (icons == m_icons.constEnd())
        return records;
    const QString key =
        kind == u"zones" ? QStringLiteral("zoneNum") : QStringLiteral("partitionNum");
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        // A record without its number, or with it as text, gives the slot "zones/-1" rather than
        // passing for number 0.
        const QString slot = kind + u'/' + QString::number(record.value(key).toInt(-1));
        const auto icon = icons->constFind(slot);
        if (icon == icons->constEnd())
            continue;
        // Zone 3 of "n-20" with version 2 gets iconsBase followed by "n-20/zones/3?v=2". An
        // address that the record already had is replaced.
        record.insert(QStringLiteral("iconUrl"), iconsBase + deviceId + u'/' + slot +
                                                     QStringLiteral("?v=") +
                                                     QString::number(icon->version));
        records.replace(i, record);
    }
    return records;
}

// The version in the query is not looked at: an older address gets the latest picture. A path of
// another shape, an unknown device and a slot without an icon all end in the same 404.
CannedReply DemoDeviceLists::storedIcon(const ReceivedRequest& request) const
{
    // "/files/config-icons/<id>/<zones|partitions>/<n>".
    const QStringList parts = request.path.mid(iconsBase.size()).split(u'/');
    if (parts.size() == 3) {
        const auto icons = m_icons.constFind(parts.at(0));
        if (icons != m_icons.constEnd()) {
            const auto icon = icons->constFind(parts.at(1) + u'/' + parts.at(2));
            if (icon != icons->constEnd()) {
                // Put together by hand because the body is the picture's own bytes, sent with the
                // type that came with the upload.
                CannedReply reply;
                reply.status = 200;
                reply.body = icon->bytes;
                return reply.withHeader("Content-Type", icon->contentType);
            }
        }
    }
    return CannedReply::json(404, QJsonObject{{"message", "no such icon"}});
}

// Gives a noda its own zones and users in place of the demo ones. A device new to m_users also
// gets its routes here, for which install must have run; for a known one just the data changes.
void DemoDeviceLists::setNoda(const QString& deviceId, const QJsonArray& zoneConfig,
                              const QJsonArray& zoneRuntime, const QJsonArray& users)
{
    // Read before anything is stored, as both installDevice and the last line put the device into
    // m_users and would make it look known.
    const bool known = m_users.contains(deviceId);
    m_heldZones.insert(deviceId, HeldZones{zoneConfig, zoneRuntime});
    if (!known && m_server)
        installDevice(m_prefix, QStringLiteral("noda/"), deviceId, true);
    // After the routes, which start a new device with the demo users.
    m_users.insert(deviceId, users);
}

QJsonArray DemoDeviceLists::users(const QString& deviceId) const
{
    // The list as it stands after the changes taken by userChange; empty for a device that has
    // none.
    return m_users.value(deviceId);
}

std::optional<QString> DemoDeviceLists::pin(const QString& deviceId, int user) const
{
    const auto pins = m_pins.constFind(deviceId);
    // None when no PIN was set through the PUT call, or when the user has been deleted since;
    // "hasPin" in the record plays no part here.
    if (pins == m_pins.constEnd() || !pins->contains(user))
        return std::nullopt;
    return pins->value(user);
}

} // namespace zt::dev
