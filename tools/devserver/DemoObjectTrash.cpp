/*
 * Serves a bin of deleted objects for each company and moves objects between it and the list held
 * by DemoObjects. deleteObject() takes a device's row out of that list and, unless the deletion is
 * hard, puts an entry into m_entries; restore() removes the entry and gives the list a row built
 * from it by rowOf(). Both end by telling the company's alerts streams, and the list, restore and
 * delete calls all pass refusal() first. setObjects() has to run before a deletion can find
 * anything, and setClock() before addDemoData(), which writes its dates as fixed text.
 */
#include "devserver/DemoObjectTrash.h"

#include "devserver/AlertsChannel.h"
#include "devserver/DemoDeletionChoice.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>

namespace zt::dev {

namespace {

const QString kTrashBase = QStringLiteral("noda/objects/");
const QString kRestoreTail = QStringLiteral("/restore");
const QString kDemoCompany = QStringLiteral("c-100");

CannedReply trashRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

QString isoText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// The object a restored entry is listed as again: a device of the company, offline until it
// reports.
DemoObjects::Row rowOf(const QJsonObject& entry)
{
    // The row gets the same value as "id" and "deviceId", so that a later deletion, which compares
    // "deviceId" and then takes the row by "id", finds it again. The OFFLINE filter makes
    // DemoObjects::page() count it under that code.
    const QString device = entry.value(QStringLiteral("deviceId")).toString();
    const QJsonObject object{{QStringLiteral("id"), device},
                             {QStringLiteral("deviceId"), device},
                             {QStringLiteral("nodaNumber"), entry.value(u"objectNumber")},
                             {QStringLiteral("title"), entry.value(u"objectName")},
                             {QStringLiteral("address"), entry.value(u"objectAddress")},
                             {QStringLiteral("online"), false},
                             {QStringLiteral("status"), QStringLiteral("OFFLINE")},
                             {QStringLiteral("statusName"), QStringLiteral("OFFLINE")}};
    return DemoObjects::Row{QJsonObject{{QStringLiteral("rowType"), QStringLiteral("NODA_DEVICE")},
                                        {QStringLiteral("object"), object}},
                            {QStringLiteral("OFFLINE")}};
}

} // namespace

QJsonObject DemoObjectTrash::entry(const QString& deviceId, const QString& number,
                                   const QString& name, const QString& address,
                                   const QJsonValue& deletedAt, const QJsonValue& purgeAfter,
                                   const QJsonValue& restorable, const QJsonValue& reason)
{
    // The dates and restorable are taken as raw JSON values, so the demo data can also hold null
    // or a string there. wipeDevice starts as false, and deleteObject() overwrites it with the
    // caller's choice.
    return {{QStringLiteral("deviceId"), deviceId},     {QStringLiteral("objectNumber"), number},
            {QStringLiteral("objectName"), name},       {QStringLiteral("objectAddress"), address},
            {QStringLiteral("deletedAt"), deletedAt},   {QStringLiteral("purgeAfter"), purgeAfter},
            {QStringLiteral("restorable"), restorable}, {QStringLiteral("reason"), reason},
            {QStringLiteral("wipeDevice"), false}};
}

QString DemoObjectTrash::undeletableDeviceId()
{
    // Computed once, on the first call. ++seen stands behind the && and so runs for device rows
    // alone; the third one makes it 3 and ends the search. With fewer than three devices the id is
    // empty.
    static const QString id = [] {
        int seen = 0;
        for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
            if (row.element.value(QStringLiteral("rowType")).toString() == u"NODA_DEVICE" &&
                ++seen == 3)
                return row.element.value(QStringLiteral("object"))
                    .toObject()
                    .value(QStringLiteral("deviceId"))
                    .toString();
        }
        return QString();
    }();
    return id;
}

void DemoObjectTrash::addDemoData()
{
    const QDateTime now = m_clock();
    // One reading of the clock serves all the entries: daysAgo(18, 3) lies 18 days and 3 hours
    // before it, inDays(12, 2) 12 days and 2 hours after it.
    const auto daysAgo = [&now](int days, int hours = 0) {
        return QJsonValue(isoText(now.addDays(-days).addSecs(-3600 * hours)));
    };
    const auto inDays = [&now](int days, int hours = 0) {
        return QJsonValue(isoText(now.addDays(days).addSecs(3600 * hours)));
    };
    // n-506 carries the string "true" as restorable, which restore() does not take for the boolean
    // and answers with 409. n-504 has a purge date in the past but can be restored, since
    // restore() looks at restorable and not at purgeAfter.
    setEntries(
        kDemoCompany,
        {entry(QStringLiteral("n-501"), QStringLiteral("5001"), QStringLiteral("Кафе «Арман»"),
               QStringLiteral("Алматы, ул. Жибек Жолы 50"), daysAgo(18, 3), inDays(12, 2), true,
               QStringLiteral("Договор расторгнут клиентом")),
         entry(QStringLiteral("n-502"), QStringLiteral("5002"), QStringLiteral("Дүкен «Құлпынай»"),
               QStringLiteral("Шымкент, Тәуке хан даңғылы 12"), daysAgo(3), inDays(26, 23), true),
         entry(QStringLiteral("n-503"), QStringLiteral("5003"), QStringLiteral("Склад №4"),
               QStringLiteral("Караганда, ул. Ерубаева 7"), daysAgo(25), inDays(5), false,
               QStringLiteral("Прибор передан другой компании")),
         entry(QStringLiteral("n-504"), QStringLiteral("5004"), QStringLiteral("Office Tower B"),
               QStringLiteral("Astana, Mangilik El 55"), daysAgo(31), daysAgo(1), true),
         entry(QStringLiteral("n-505"), QString(), QString(),
               QStringLiteral("Алматы, мкр. Самал-2"), daysAgo(2), QJsonValue::Null, true,
               QStringLiteral("   ")),
         entry(QStringLiteral("n-506"), QStringLiteral("5006"), QStringLiteral("Аптека «Дәрі»"),
               QString(), QJsonValue::Null, inDays(40), QStringLiteral("true"))});
    setEntries(QStringLiteral("c-200"),
               {entry(QStringLiteral("n-901"), QStringLiteral("9001"),
                      QStringLiteral("Steppe depot"), QStringLiteral("Kostanay, Baitursynov 1"),
                      daysAgo(4), inDays(20), true, QStringLiteral("Closed for the winter"))});
}

void DemoObjectTrash::setEntries(const QString& companyId, QJsonArray entries)
{
    m_entries.insert(companyId, std::move(entries));
}

void DemoObjectTrash::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    server.route("GET", m_prefix + kTrashBase + QStringLiteral("trash"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (auto refused = refusal(caller))
                         return *refused;
                     return CannedReply::envelope(m_entries.value(caller.companyId));
                 });
    // Both prefixes catch whatever lies below "noda/objects/", so restore() and deleteObject()
    // check the rest of the path themselves. The DELETE prefix also lies inside the shorter
    // "noda/" prefix that DemoObjects::install() registers for the same method, so keep both in
    // mind when changing either.
    server.routePrefix(
        "POST", m_prefix + kTrashBase,
        [this, access](const ReceivedRequest& request) { return restore(request, access); });
    server.routePrefix(
        "DELETE", m_prefix + kTrashBase,
        [this, access](const ReceivedRequest& request) { return deleteObject(request, access); });
}

std::optional<CannedReply> DemoObjectTrash::refusal(const DemoCaller& caller) const
{
    // The order matters: the caller's own refusal goes first, then one set by setRefusal() holds
    // for all roles, and the role check comes last.
    if (caller.refusal)
        return caller.refusal;
    if (m_refusal)
        return m_refusal;
    if (caller.role != QLatin1String("OWNER") &&
        caller.role != QLatin1String("HEAD_OF_INSTALLATION"))
        return trashRefusal(403, QStringLiteral("Forbidden"));
    return std::nullopt;
}

// POST prefix + "noda/objects/<id>/restore". The id is the one raw segment between the two, so
// an encoded "/" or "?" stays inside it and ".." is an id like any other.
CannedReply DemoObjectTrash::restore(const ReceivedRequest& request, const DemoAccess& access)
{
    const DemoCaller caller = access.identify(request);
    if (auto refused = refusal(caller))
        return *refused;
    const QByteArray below = request.rawPath.mid((m_prefix + kTrashBase).toUtf8().size());
    const QList<QByteArray> segments = below.split('/');
    // For "n-501/restore" the segments are "n-501" and "restore"; mid(1) drops the slash from the
    // tail for the comparison. A missing or additional segment, or a query, gives 404.
    if (segments.size() != 2 || segments[1] != kRestoreTail.mid(1).toUtf8() ||
        !request.query.isEmpty())
        return trashRefusal(404, QStringLiteral("Not found"));
    const QString deviceId = QUrl::fromPercentEncoding(segments[0]);
    QJsonArray bin = m_entries.value(caller.companyId);
    for (qsizetype i = 0; i < bin.size(); ++i) {
        const QJsonObject found = bin.at(i).toObject();
        if (found.value(QStringLiteral("deviceId")).toString() != deviceId)
            continue;
        // Compared with the JSON boolean, so a missing value, null or a string counts as not
        // restorable.
        if (found.value(QStringLiteral("restorable")) != QJsonValue(true))
            return trashRefusal(409, QStringLiteral("Object cannot be restored"));
        // bin is a copy of the stored array, so the shortened one has to be put back. The removal
        // shifts the later entries, which does not matter here because the loop ends with this
        // one.
        bin.removeAt(i);
        m_entries.insert(caller.companyId, bin);
        if (m_objects)
            m_objects->addRow(caller.companyId, rowOf(found));
        access.alerts.pushObjectChange(caller.companyId, deviceId, QStringLiteral("RESTORED"));
        return CannedReply::envelope(QJsonValue::Null);
    }
    return trashRefusal(404, QStringLiteral("Object not found in trash"));
}

// DELETE prefix + "noda/objects/<id>": the id is the one raw segment after the base, as for a
// restore.
CannedReply DemoObjectTrash::deleteObject(const ReceivedRequest& request, const DemoAccess& access)
{
    const DemoCaller caller = access.identify(request);
    if (auto refused = refusal(caller))
        return *refused;
    const QByteArray below = request.rawPath.mid((m_prefix + kTrashBase).toUtf8().size());
    if (below.isEmpty() || below.contains('/'))
        return trashRefusal(404, QStringLiteral("Not found"));
    const QString deviceId = QUrl::fromPercentEncoding(below);
    // Read before anything is taken: a malformed or self-contradicting request deletes nothing.
    const DemoDeletionReading reading = readDemoDeletionChoice(request);
    if (!reading.choice)
        return trashRefusal(400, reading.refusal);
    const DemoDeletionChoice& choice = *reading.choice;
    if (deviceId == undeletableDeviceId())
        return trashRefusal(409, QStringLiteral("Object cannot be deleted"));
    if (!m_objects)
        return trashRefusal(404, QStringLiteral("Object not found"));
    std::optional<QJsonObject> taken;
    // rowsOf() returns a list of its own, so takeRow() can alter the stored rows while this loop
    // runs. takeRow() stands last in the condition and thus removes a row just when the type and
    // the device match.
    for (const DemoObjects::Row& row : m_objects->rowsOf(caller.companyId)) {
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (row.element.value(QStringLiteral("rowType")).toString() == u"NODA_DEVICE" &&
            object.value(QStringLiteral("deviceId")).toString() == deviceId &&
            m_objects->takeRow(object.value(QStringLiteral("id")).toString())) {
            taken = object;
            break;
        }
    }
    if (!taken)
        return trashRefusal(404, QStringLiteral("Object not found"));
    if (!choice.hard) {
        // One clock reading for both dates keeps them exactly 30 days apart. An empty reason is
        // stored as null, as in entries made without one, and prepending puts the latest deletion
        // first in the bin.
        const QDateTime now = m_clock();
        const QString& reason = choice.reason;
        QJsonObject kept = entry(
            deviceId, taken->value(u"nodaNumber").toString(), taken->value(u"title").toString(),
            taken->value(u"address").toString(), isoText(now), isoText(now.addDays(30)), true,
            reason.isEmpty() ? QJsonValue(QJsonValue::Null) : reason);
        kept.insert(QStringLiteral("wipeDevice"), choice.wipeDevice);
        QJsonArray bin = m_entries.value(caller.companyId);
        bin.prepend(kept);
        m_entries.insert(caller.companyId, bin);
    }
    access.alerts.pushObjectChange(caller.companyId, deviceId, QStringLiteral("DELETED"));
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
