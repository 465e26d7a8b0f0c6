/*
 * Serves stored event lists as JSON pages and generates the demo lists they are filled with. The
 * setters store a list per device, partition or hub. Installing registers a GET route for each
 * device and partition stored so far, and a setter called later registers its own route. Handlers
 * look their list up when a request arrives, so a replaced list shows from the next request on.
 * Hub lists have no route here: hubEvents joins them for a request body, and both ways end in
 * eventPage.
 */
#include "devserver/DemoObjectEvents.h"

#include "devserver/DevServer.h"

#include <algorithm>
#include <iterator>

namespace zt::dev {

namespace {

struct DemoEventKind
{
    const char* type;
    const char* message;
    // Null for an event nobody caused; demoEvent then leaves the "user" key out.
    const char* user;
};

// What a guarded object reports through a day, one kind after another.
constexpr DemoEventKind kDemoEventKinds[] = {
    {"Постановка", "Постановка на охрану", "Оператор Серикова"},
    {"Снятие", "Снятие с охраны", "Ключ 3"},
    {"Связь", "Потеря связи с хабом", nullptr},
    {"Связь", "Снова на связи", nullptr},
    {"Питание", "Пропадание 220 В", nullptr},
    {"Питание", "Питание восстановлено", nullptr},
    {"Ночной режим", "Ночной режим включён", "Ключ 1"},
    {"Тревога", "Тревога: проникновение, зона 2", nullptr},
};

// With three events a day this makes 63 events per list.
constexpr int kDemoDays = 21;
constexpr int kDemoEventsPerDay = 3;

// The page numbered page of size events, or all of them when no size is asked.
CannedReply eventPage(const QJsonArray& events, int page, int size)
{
    const qsizetype total = events.size();
    // A size that is missing or not a number arrives as 0 and turns the whole list into page 0, as
    // does a negative page. The size is at least 1 because it divides below: an empty list gets
    // size 1 and a "totalPage" of 0.
    if (size <= 0 || page < 0) {
        page = 0;
        size = int(std::max<qsizetype>(total, 1));
    }
    // For 63 events in pages of 20, page 3 ends at min(63, 80) = 63 and holds indexes 60 to 62,
    // "hasNext" is false and "totalPage" is 82 / 20 = 4. Page 4 would start at 80, past the end,
    // so its items stay empty.
    const qsizetype end = std::min(total, qsizetype(page + 1) * size);
    QJsonArray items;
    for (qsizetype i = qsizetype(page) * size; i < end; ++i)
        items.append(events.at(i));
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("content"), items},
                    // The object card's log reads its page as "data" and "hasNext".
                    {QStringLiteral("data"), items},
                    {QStringLiteral("hasNext"), end < total},
                    {QStringLiteral("page"), page},
                    {QStringLiteral("totalPage"), (total + size - 1) / size},
                    {QStringLiteral("totalElements"), total}});
}

CannedReply eventPageAsked(const QJsonArray& events, const ReceivedRequest& request)
{
    // toInt() gives 0 for absent or unreadable text, which eventPage takes as the first page and
    // as no size.
    return eventPage(events, request.query.queryItemValue(QStringLiteral("page")).toInt(),
                     request.query.queryItemValue(QStringLiteral("size")).toInt());
}

// The "type" is an object holding a "name", while the journal entry that addDemoData appends
// carries its type as plain text.
QJsonObject demoEvent(const QString& id, const QDateTime& at, const DemoEventKind& kind)
{
    QJsonObject event{{QStringLiteral("id"), id},
                      {QStringLiteral("createDate"), at.toString(Qt::ISODate)},
                      {QStringLiteral("type"),
                       QJsonObject{{QStringLiteral("name"), QString::fromUtf8(kind.type)}}},
                      {QStringLiteral("message"), QString::fromUtf8(kind.message)}};
    if (kind.user)
        event.insert(QStringLiteral("user"), QString::fromUtf8(kind.user));
    return event;
}

} // namespace

QJsonArray DemoObjectEvents::demoEvents(const QString& prefix, const QDateTime& now)
{
    QJsonArray events;
    // Runs on across the days, so the eight kinds keep rotating instead of each day repeating the
    // same three.
    int next = 0;
    for (int day = 0; day < kDemoDays; ++day) {
        for (int slot = 0; slot < kDemoEventsPerDay; ++slot) {
            // Evenly through the day, the newest a few minutes ago.
            const QDateTime at = now.addSecs(-qint64(day) * 86400 - slot * 7 * 3600 - 300);
            // Uses the counter before the id below raises it: the newest event has kind 0 and the
            // id prefix followed by 1. The slots lie 5 min, 7 h 5 min and 14 h 5 min back, the
            // next day's first 24 h 5 min, so times only fall.
            const DemoEventKind& kind = kDemoEventKinds[next % std::size(kDemoEventKinds)];
            events.append(demoEvent(prefix + QString::number(++next), at, kind));
        }
    }
    return events;
}

QJsonArray DemoObjectEvents::steadyEvents(const QString& prefix, const QDateTime& now, int count,
                                          std::chrono::seconds apart)
{
    QJsonArray events;
    for (int i = 0; i < count; ++i) {
        // With events 60 seconds apart, the third (i = 2) lies 2 * 60 + 300 = 420 seconds back. A
        // count of zero or less gives an empty list.
        const QDateTime at = now.addSecs(-qint64(i) * apart.count() - 300);
        const DemoEventKind& kind = kDemoEventKinds[size_t(i) % std::size(kDemoEventKinds)];
        events.append(demoEvent(prefix + QString::number(i + 1), at, kind));
    }
    return events;
}

void DemoObjectEvents::addDemoData()
{
    // Generated once for every double of a run, from the first one's start: the tests start
    // hundreds of doubles.
    struct Generated
    {
        QJsonArray bank, device, partition;
    };
    static const Generated generated = [] {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QJsonArray bank = demoEvents(QStringLiteral("h10-"), now);
        // The journal entry of the bank's panic incident: older than the timeline's two weeks,
        // so only the incident keeps it there.
        bank.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("j-1")},
                        {QStringLiteral("createDate"), now.addDays(-19).toString(Qt::ISODate)},
                        {QStringLiteral("type"), QStringLiteral("Тревога")},
                        {QStringLiteral("message"), QStringLiteral("Тревожная кнопка")}});
        return Generated{bank, demoEvents(QStringLiteral("n20-"), now),
                         demoEvents(QStringLiteral("vo31-"), now)};
    }();
    // The arrays are implicitly shared, so handing them to each instance copies no events until
    // one of them is changed.
    setHubEvents(QStringLiteral("h-10"), generated.bank);
    setDeviceEvents(QStringLiteral("n-20"), generated.device);
    setPartitionEvents(QStringLiteral("n-20"), 2, generated.partition);
}

void DemoObjectEvents::setDeviceEvents(const QString& deviceId, QJsonArray events)
{
    m_deviceEvents.insert(deviceId, std::move(events));
    // Before install() there is no server to register on; install() then finds the stored key
    // itself.
    if (m_server)
        installDevice(deviceId);
}

void DemoObjectEvents::setPartitionEvents(const QString& deviceId, int partition, QJsonArray events)
{
    // The subscript creates the device's inner hash on its first partition and keeps the other
    // partitions of a known device.
    m_partitionEvents[deviceId].insert(partition, std::move(events));
    if (m_server)
        installPartition(deviceId, partition);
}

void DemoObjectEvents::setHubEvents(const QString& hubId, QJsonArray events)
{
    // Needs no route, since hubEvents reads this hash at each call.
    m_hubEvents.insert(hubId, std::move(events));
}

void DemoObjectEvents::install(DevServer& server, const DemoAccess& access)
{
    // Server and prefix must be set before the loops, as the install helpers use both. The server
    // is kept by pointer for later setter calls, and the handlers keep this object's address, so
    // each must outlive its use by the other.
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_deviceEvents.cbegin(); it != m_deviceEvents.cend(); ++it)
        installDevice(it.key());
    for (auto it = m_partitionEvents.cbegin(); it != m_partitionEvents.cend(); ++it) {
        for (auto part = it->cbegin(); part != it->cend(); ++part)
            installPartition(it.key(), part.key());
    }
}

DemoObjectEvents::Handler DemoObjectEvents::guarded(Handler handler) const
{
    // The gate is asked first, and its refusal is the answer without the handler running. It is
    // read through this object at request time, not copied into the wrapper.
    return [this, handler = std::move(handler)](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return handler(request);
    };
}

void DemoObjectEvents::installDevice(const QString& deviceId)
{
    m_server->route(
        "GET", m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/commands/logs"),
        guarded([this, deviceId](const ReceivedRequest& request) {
            // The id is captured by value because the handler outlives this call; the list is
            // fetched anew for each request.
            return eventPageAsked(m_deviceEvents.value(deviceId), request);
        }));
}

void DemoObjectEvents::installPartition(const QString& deviceId, int partition)
{
    m_server->route("GET",
                    m_prefix + QStringLiteral("noda/virtual-objects/") + deviceId +
                        QStringLiteral("/partition/") + QString::number(partition) +
                        QStringLiteral("/commands/logs"),
                    guarded([this, deviceId, partition](const ReceivedRequest& request) {
                        // Both lookups fall back to an empty value, so an unknown device or
                        // partition gives an empty page instead of an error.
                        return eventPageAsked(m_partitionEvents.value(deviceId).value(partition),
                                              request);
                    }));
}

CannedReply DemoObjectEvents::hubEvents(const QJsonObject& asked) const
{
    QJsonArray events;
    // Lists are joined in the order the body names the hubs, without sorting by time. An unknown
    // hub adds nothing, one named twice adds its events twice, and a missing "hubIds" gives an
    // empty page.
    for (const QJsonValue& hubId : asked[QStringLiteral("hubIds")].toArray()) {
        for (const QJsonValue& event : m_hubEvents.value(hubId.toString()))
            events.append(event);
    }
    // A JSON toInt() accepts numbers only, so a page or size sent as text counts as 0.
    return eventPage(events, asked[QStringLiteral("page")].toInt(),
                     asked[QStringLiteral("size")].toInt());
}

} // namespace zt::dev
