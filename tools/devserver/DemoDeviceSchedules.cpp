/*
 * Keeps a list of arming scenarios for each device and serves reading, refreshing, storing and
 * clearing them. The lists are the only state the requests change: store and clear rebuild a
 * device's list without the addressed slot and put it back, and the next read shows the result.
 * The slot number comes from the path, cut with the same root that the routes are registered
 * under. Each handler passes the gate before it looks at the slot or body. Lists set before
 * install get their routes from it, later ones from setSchedules.
 */
#include "devserver/DemoDeviceSchedules.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>

#include <algorithm>

namespace zt::dev {

namespace demo_schedules {

// An exclusive bound: valid slots run from 0 to 31. The refusal texts spell the range out, so they
// need changing together with this.
constexpr int kSlots = 32;

CannedReply refusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Times are minutes after midnight, so 19 * 60 = 1140 stands for 19:00. Days and partitions are
// bit masks: 31 sets the five lowest bits, and a partitions value of 3 sets the two lowest. The
// name and the disarm time are JSON values so that they can be null.
QJsonObject scenario(int idx, const QJsonValue& name, bool enabled, bool stay, int days,
                     int partitions, int arm, const QJsonValue& disarm)
{
    return {{"idx", idx},
            {"name", name},
            {"enabled", enabled},
            {"stay", stay},
            {"oneShot", false},
            {"daysMask", days},
            {"partitionsMask", partitions},
            {"armMinute", arm},
            {"disarmMinute", disarm},
            {"date", QJsonValue::Null},
            {"data", QStringLiteral("slot-%1").arg(idx)},
            {"updatedAt", "2025-03-01T08:30:00Z"},
            {"updatedBy", "Асель Нурланова"}};
}

// An entry that is not an object, or whose "idx" is missing or not a number, counts as 0 and sorts
// beside slot 0. The sort is stable, so entries with equal keys keep the order they were given in.
QJsonArray sortedBySlot(const QJsonArray& entries)
{
    QList<QJsonValue> values(entries.begin(), entries.end());
    std::stable_sort(values.begin(), values.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return a.toObject().value("idx").toDouble() < b.toObject().value("idx").toDouble();
    });
    QJsonArray sorted;
    for (const QJsonValue& value : values)
        sorted.append(value);
    return sorted;
}

} // namespace demo_schedules

void DemoDeviceSchedules::addDemoData()
{
    // A one-time scenario has no weekdays, hence the mask of 0, and is tied to a date instead. The
    // date is worked out from today, so it lies ten days ahead whenever the demo data is built.
    QJsonObject once =
        demo_schedules::scenario(2, "Инвентаризация", true, false, 0, 2, 20 * 60, 23 * 60);
    once.insert("oneShot", true);
    once.insert("date", QDate::currentDate().addDays(10).toString(Qt::ISODate));
    const QJsonArray demo{
        demo_schedules::scenario(0, "Будни", true, false, 31, 3, 19 * 60, 8 * 60),
        demo_schedules::scenario(1, "Ночная охрана", true, true, 127, 1, 22 * 60, 7 * 60), once,
        demo_schedules::scenario(4, QJsonValue::Null, false, false, 96, 1, 10 * 60,
                                 QJsonValue::Null)};
    // The devices of the objects list start with the pharmacy's scenarios, so that the demo
    // shows them whichever device is opened; the armed ones show them locked.
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        setSchedules(row.element.value(QStringLiteral("object"))
                         .toObject()
                         .value(QStringLiteral("deviceId"))
                         .toString(),
                     demo);
    }
    // Set outside the loop, so the pharmacy has its scenarios whether or not the catalog lists it.
    setSchedules(pharmacyDevice, demo);
}

void DemoDeviceSchedules::setSchedules(const QString& deviceId, const QJsonArray& entries)
{
    // Must be asked before the insert, which makes the id known. Replacing a list needs no new
    // routes, since the handlers look it up by device id at each request.
    const bool added = !m_lists.contains(deviceId);
    m_lists.insert(deviceId, entries);
    if (added && m_server)
        installDevice(deviceId);
}

void DemoDeviceSchedules::fillAllSlots(const QString& deviceId)
{
    QJsonArray entries;
    for (int slot = 0; slot < demo_schedules::kSlots; ++slot) {
        // The remainders vary the fields from slot to slot. Slot 5 is disabled (5 % 3 is 2), has
        // "stay" set (5 % 4 is 1), uses days 127 and partition mask 2, and arms at minute 225, or
        // 03:45. The last slot arms at 31 * 45 = 1395, still within the day's 1440 minutes.
        entries.append(demo_schedules::scenario(
            slot, QStringLiteral("Сценарий №%1").arg(slot + 1), slot % 3 != 2, slot % 4 == 1,
            slot % 2 ? 127 : 31, 1 << (slot % 4), (slot * 45) % 1440, QJsonValue::Null));
    }
    setSchedules(deviceId, entries);
}

QJsonArray DemoDeviceSchedules::schedules(const QString& deviceId) const
{
    return m_lists.value(deviceId);
}

void DemoDeviceSchedules::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        installDevice(it.key());
}

// slotOf measures this string to find the slot in a path, so routes and parsing have to keep using
// the same root.
QString DemoDeviceSchedules::root(const QString& deviceId) const
{
    return m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/schedules");
}

void DemoDeviceSchedules::installDevice(const QString& deviceId)
{
    const QString path = root(deviceId);
    m_server->route("GET", path, [this, deviceId](const ReceivedRequest& request) {
        if (auto refused = m_gate(request))
            return *refused;
        return list(deviceId);
    });
    m_server->route("POST", path + QStringLiteral("/refresh"),
                    [this, deviceId](const ReceivedRequest& request) {
                        if (auto refused = m_gate(request))
                            return *refused;
                        // The same list as the plain GET returns, only held back; a refresh
                        // changes nothing stored.
                        return list(deviceId).delayed(syncDelayMs);
                    });
    m_server->routePrefix("PUT", path + u'/', [this, deviceId](const ReceivedRequest& request) {
        if (auto refused = m_gate(request))
            return *refused;
        return store(deviceId, request);
    });
    m_server->routePrefix("DELETE", path + u'/', [this, deviceId](const ReceivedRequest& request) {
        if (auto refused = m_gate(request))
            return *refused;
        return clear(deviceId, request);
    });
}

CannedReply DemoDeviceSchedules::list(const QString& deviceId) const
{
    return CannedReply::envelope(demo_schedules::sortedBySlot(m_lists.value(deviceId)));
}

std::optional<int> DemoDeviceSchedules::slotOf(const QString& deviceId,
                                               const ReceivedRequest& request) const
{
    bool ok = false;
    // The extra 1 skips the slash after the root. What is left must be a number as a whole: "7"
    // gives slot 7, while an empty rest, "7/x" and "32" give nothing, which the callers turn into
    // a 400.
    const int slot = request.path.mid(root(deviceId).size() + 1).toInt(&ok);
    if (!ok || slot < 0 || slot >= demo_schedules::kSlots)
        return std::nullopt;
    return slot;
}

CannedReply DemoDeviceSchedules::store(const QString& deviceId, const ReceivedRequest& request)
{
    const std::optional<int> slot = slotOf(deviceId, request);
    if (!slot)
        return demo_schedules::refusal(400, QStringLiteral("Slot must be 0..31"));
    const QJsonValue body = request.json();
    if (!body.isObject())
        return demo_schedules::refusal(400, QStringLiteral("A scenario object is required"));
    QJsonObject stored = body.toObject();
    // The slot in the path wins over any "idx" in the body, and the time and author sent by the
    // client are replaced as well. The other fields are stored as they came, unchecked.
    stored.insert("idx", *slot);
    stored.insert("updatedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    stored.insert("updatedBy", "Демо оператор");
    QJsonArray kept;
    for (const QJsonValue& entry : m_lists.value(deviceId)) {
        // Drops each entry of this slot, so duplicates seeded through setSchedules collapse into
        // the one stored. Entries without a numeric "idx" read as -1, which is no valid slot, and
        // are therefore kept.
        if (entry.toObject().value("idx").toDouble(-1) != *slot)
            kept.append(entry);
    }
    kept.append(stored);
    m_lists.insert(deviceId, demo_schedules::sortedBySlot(kept));
    // The switch affects the answer only; by now the scenario is stored, and a following GET shows
    // it.
    return CannedReply::envelope(m_answerWithoutScenario ? QJsonValue(QJsonValue::Null)
                                                         : QJsonValue(stored));
}

CannedReply DemoDeviceSchedules::clear(const QString& deviceId, const ReceivedRequest& request)
{
    const std::optional<int> slot = slotOf(deviceId, request);
    if (!slot)
        return demo_schedules::refusal(400, QStringLiteral("Slot must be 0..31"));
    // Clearing a slot that is already empty keeps the whole list and succeeds just the same.
    QJsonArray kept;
    for (const QJsonValue& entry : m_lists.value(deviceId)) {
        if (entry.toObject().value("idx").toDouble(-1) != *slot)
            kept.append(entry);
    }
    // Needs no sorting, because removal keeps the order and list sorts again before answering.
    m_lists.insert(deviceId, kept);
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
