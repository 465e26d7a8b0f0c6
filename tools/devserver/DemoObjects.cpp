#include "devserver/DemoObjects.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonDocument>

namespace zt::dev {

namespace {

const QString kSleepFilter = QStringLiteral("SLEEP");
const QString kSleepTail = QStringLiteral("/sleep");
constexpr int kLongestSleepMinutes = 300;

CannedReply sleepRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

} // namespace

void DemoObjects::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    server.route("POST", access.prefix + QStringLiteral("hub/getObjects/unified"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     return page(rowsOf(caller.companyId), request);
                 });
    for (const char* method : {"PUT", "DELETE"}) {
        server.routePrefix(
            method, access.prefix + QStringLiteral("noda/"),
            [this, access](const ReceivedRequest& request) { return sleepCall(request, access); });
    }
}

QList<DemoObjects::Row> DemoObjects::rowsOf(const QString& companyId) const
{
    QList<Row> rows = demoRows() + m_added.value(companyId);
    for (Row& row : rows) {
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        if (!m_sleep.entry(companyId, id))
            continue;
        row.element.insert(QStringLiteral("object"), m_sleep.withSleep(companyId, id, object));
        row.filters.append(kSleepFilter);
    }
    return rows;
}

QString DemoObjects::deviceOf(const QJsonObject& object)
{
    for (const char* key : {"hubId", "nodaDeviceId", "deviceId", "id"}) {
        const QString device = object.value(QLatin1String(key)).toString();
        if (!device.isEmpty())
            return device;
    }
    return {};
}

// PUT or DELETE prefix + "noda/<device>/sleep": every row of the device sleeps or wakes in the
// caller's company, and the company's alerts channel hears of it as the journal's entry.
CannedReply DemoObjects::sleepCall(const ReceivedRequest& request, const DemoAccess& access)
{
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const QString rest = request.path.mid(m_prefix.size() + QStringLiteral("noda/").size());
    if (!rest.endsWith(kSleepTail))
        return sleepRefusal(404, QStringLiteral("Not found"));
    const QString device = rest.chopped(kSleepTail.size());
    QStringList objectIds;
    for (const Row& row : demoRows()) {
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (deviceOf(object) == device)
            objectIds.append(object.value(QStringLiteral("id")).toString());
    }
    if (objectIds.isEmpty())
        return sleepRefusal(404, QStringLiteral("Device not found"));

    const bool wake = request.method == "DELETE";
    if (!wake) {
        const QJsonValue minutes = request.json().toObject().value(u"durationMinutes");
        const int value = minutes.toInt(0);
        if (!minutes.isDouble() || minutes.toDouble() != value || value < 1 ||
            value > kLongestSleepMinutes)
            return sleepRefusal(400, QStringLiteral("durationMinutes must be 1..300"));
        const qint64 until = m_sleep.nowMs() + qint64(value) * 60 * 1000;
        for (const QString& id : objectIds)
            m_sleep.sleep(caller.companyId, id, {until, QStringLiteral("Operator"), false});
    } else {
        for (const QString& id : objectIds)
            m_sleep.wake(caller.companyId, id);
    }
    const QJsonObject entry{
        {QStringLiteral("id"), QStringLiteral("jr-sleep-") + QString::number(++m_lastJournal)},
        {QStringLiteral("eventCode"),
         wake ? QStringLiteral("SLEEP_MODE_OFF") : QStringLiteral("SLEEP_MODE_ON")},
        {QStringLiteral("objectId"), objectIds.first()},
        {QStringLiteral("createdAt"),
         QDateTime::fromMSecsSinceEpoch(m_sleep.nowMs(), Qt::UTC).toString(Qt::ISODate)}};
    access.alerts.pushToCompany(
        caller.companyId,
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"),
                                                     QStringLiteral("JOURNAL_ENTRY_CREATED")},
                                                    {QStringLiteral("payload"), entry}})
                              .toJson(QJsonDocument::Compact)));
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
