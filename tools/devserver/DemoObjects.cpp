/*
 * Holds the demo's object rows and answers the console's calls that list them, put them to sleep,
 * edit them or decide monitoring requests. Sleeps and the live hub's offline flag are not written
 * into the stored rows: rowsOf() lays them over a copy at each read, and page() then filters,
 * counts and cuts out one page. m_rows is common to all companies, while restored rows and sleeps
 * are kept by company. install() sets m_prefix, which sleepCall() needs, and m_alerts, without
 * which flipLiveHub() changes nothing and setDeviceStatus() sends no message.
 */
#include "devserver/DemoObjects.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>

#include <algorithm>

namespace zt::dev {

namespace {

const QString kSleepFilter = QStringLiteral("SLEEP");
const QString kSleepTail = QStringLiteral("/sleep");
const QString kInfoTail = QStringLiteral("/info");
const QString kEditTail = QStringLiteral("/object/edit");
constexpr int kLongestSleepMinutes = 300;

CannedReply sleepRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// What the service answers an account that may not see the company's objects.
CannedReply objectsAccessDenied()
{
    return CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Access denied"), 403);
}

CannedReply badObjectsRequest(const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, message, 400);
}

QString objectsFrame(const QJsonObject& message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace

const QStringList& DemoObjects::objectFilters()
{
    static const QStringList codes{"ALL",   "ARMED",   "DISARMED",  "HAS_ALARM",
                                   "SLEEP", "OFFLINE", "HAS_FAULT", "NO_CONTRACT"};
    return codes;
}

const QStringList& DemoObjects::requestCategories()
{
    static const QStringList codes{"REQUEST_INSTALLERS", "REQUEST_USERS", "REQUEST_REMOVAL",
                                   "REQUEST_DELETION"};
    return codes;
}

void DemoObjects::addDemoData()
{
    // The same catalogue for every double of a run.
    static const QList<DemoObjectRow> catalogue = [] {
        // Built once per process and then copied into each instance. The hub controls are added
        // here once, while addDemoInfo() below works on the instance's own rows. Those are
        // appended to, so a second call of this method would list the objects twice.
        QList<DemoObjectRow> rows = DemoObjectsCatalog::rows();
        DemoHubArming::addDemoHubControls(rows);
        return rows;
    }();
    m_rows.append(catalogue);
    DemoObjectInfo::addDemoInfo(m_rows);
    m_sleep.addDemoData();
    const qint64 now = m_sleep.nowMs();
    int hours = 0;
    // The first id sleeps for one hour, the second for two and so on; odd positions have their end
    // written in seconds, even ones in milliseconds. The time comes from the clock of m_sleep, the
    // same one that later decides whether a sleep is over.
    for (const QString& id : DemoObjectsCatalog::sleepingObjectIds()) {
        ++hours;
        m_sleep.sleep(
            DemoObjectSleep::demoCompany, id,
            {now + hours * 3600 * 1000, QString::fromUtf8("Жөндеу жұмыстары"), hours % 2 == 0});
    }
    m_requests.setRequests(DemoObjectsRequests::demoRequests());
}

void DemoObjects::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    m_alerts = &access.alerts;
    server.route("POST", access.prefix + QStringLiteral("hub/getObjects/unified"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     // The caller is identified before a set refusal applies, and the delay covers
                     // that refusal as well as the page. Photos come in through the callback, so
                     // they are looked up just for the rows that page() puts into its items.
                     const CannedReply reply =
                         m_refusingList
                             ? objectsAccessDenied()
                             : page(rowsOf(caller.companyId), request, m_requests.counters(),
                                    [this](QJsonObject row) { return withHubPhotos(row); });
                     return reply.delayed(m_listDelayMs);
                 });
    server.route("POST", access.prefix + QStringLiteral("monitoring-request/filter"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     const CannedReply reply =
                         m_refusingRequests ? objectsAccessDenied() : m_requests.page(request);
                     return reply.delayed(m_requestsDelayMs);
                 });
    // The decisions; the id is the path's segment as sent.
    server.routePrefix(
        "POST", access.prefix + QStringLiteral("monitoring-request/"),
        [this, access](const ReceivedRequest& request) {
            const DemoCaller caller = access.identify(request);
            if (caller.refusal)
                return *caller.refusal;
            // The query is cut off first so that it cannot stick to the action. 19 is the length
            // of "monitoring-request/". From ".../monitoring-request/a%2Fb/approve" the parts are
            // "a%2Fb" and "approve"; splitting before decoding keeps the slash inside the id
            // "a/b".
            QByteArray raw = request.rawPath;
            if (const qsizetype query = raw.indexOf('?'); query >= 0)
                raw.truncate(query);
            const QList<QByteArray> parts =
                raw.mid(raw.indexOf("monitoring-request/") + 19).split('/');
            // Without exactly two parts the action stays empty and falls into the 404, so
            // "approve" with no id segment before it decides nothing.
            const QString action = parts.size() == 2 ? QString::fromUtf8(parts.at(1)) : QString();
            if (action != QLatin1String("approve") && action != QLatin1String("reject"))
                return CannedReply::envelope(QJsonValue::Null, 404, QStringLiteral("Not found"),
                                             404);
            return m_requests.decide(QUrl::fromPercentEncoding(parts.at(0)),
                                     action == QLatin1String("approve"), request.json().toObject());
        });
    m_rooms.install(server, access, m_rows);
    server.route("POST", access.prefix + DemoHubArming::schedulePath,
                 [this, access](const ReceivedRequest& request) {
                     return m_arming.updateSchedule(request, access, m_rows);
                 });
    for (const char* method : {"PUT", "DELETE"}) {
        server.routePrefix(
            method, access.prefix + QStringLiteral("noda/"),
            [this, access](const ReceivedRequest& request) { return sleepCall(request, access); });
    }
    // What lies below "hub/" is offered to each handler in turn: an empty optional means that the
    // call is not its own, and the first reply wins. The edit of an object comes last because it
    // ends in the 404 for a path that no handler took, so a new handler belongs above it.
    server.routePrefix(
        "POST", access.prefix + QStringLiteral("hub/"),
        [this, access](const ReceivedRequest& request) {
            const QString rest = request.path.mid(m_prefix.size() + QStringLiteral("hub/").size());
            if (std::optional<CannedReply> switched =
                    m_monitoring.handle(request, access, rest, m_rows))
                return *switched;
            if (std::optional<CannedReply> armed = m_arming.handle(request, access, rest, m_rows))
                return *armed;
            if (std::optional<CannedReply> added = m_rooms.addDevice(request, access, m_rows))
                return *added;
            // The size check turns away a path with nothing before the tail. The flag passed to
            // save() is true for this hub path and false for the "/info" path in sleepCall().
            if (!rest.endsWith(kEditTail) || rest.size() == kEditTail.size())
                return sleepRefusal(404, QStringLiteral("Not found"));
            return m_info.save(request, access, rest.chopped(kEditTail.size()), true, m_rows);
        });
}

QList<DemoObjects::Row> DemoObjects::rowsOf(const QString& companyId) const
{
    // Restored objects lead, so that the first page the console reloads shows them.
    QList<Row> rows = m_added.value(companyId) + m_rows;
    const bool liveHubDown = m_liveHubOffline && companyId == DemoObjectSleep::demoCompany;
    for (Row& row : rows) {
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        if (liveHubDown && id == DemoObjectsCatalog::liveHubObjectId()) {
            object.insert(QStringLiteral("connected"), false);
            object.insert(QStringLiteral("status"), QStringLiteral("OFFLINE"));
            object.insert(QStringLiteral("statusName"), QStringLiteral("OFFLINE"));
            object.insert(QStringLiteral("statusNameRus"), QString::fromUtf8("Не в сети"));
            row.element.insert(QStringLiteral("object"), object);
            // The armed state gives way to OFFLINE in the filters as well, so that page() counts
            // the hub there and no longer as armed or disarmed.
            row.filters.removeAll(QStringLiteral("ARMED"));
            row.filters.removeAll(QStringLiteral("DISARMED"));
            row.filters.prepend(QStringLiteral("OFFLINE"));
        }
        if (!m_sleep.entry(companyId, id))
            continue;
        // object may already hold the offline values from above, and withSleep() adds to it, so a
        // sleeping live hub shows both. The SLEEP code is added at read time and is gone from the
        // next read after the sleep has ended.
        row.element.insert(QStringLiteral("object"), m_sleep.withSleep(companyId, id, object));
        row.filters.append(kSleepFilter);
    }
    return rows;
}

// The first non-empty key wins. An object with hubId "h-30" and id "p-1" belongs to "h-30", so
// rows that share a hubId are found together by sleepCall() and setDeviceStatus(); a row with none
// of the other keys stands for its own id.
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
    // PUT has a second use under this prefix: "<id>/info" saves the object's data and does not get
    // to the sleep part. A DELETE with that tail falls through to the 404.
    if (request.method == "PUT" && rest.endsWith(kInfoTail) && rest.size() > kInfoTail.size())
        return m_info.save(request, access, rest.chopped(kInfoTail.size()), false, m_rows);
    if (!rest.endsWith(kSleepTail))
        return sleepRefusal(404, QStringLiteral("Not found"));
    const QString device = rest.chopped(kSleepTail.size());
    QStringList objectIds;
    QJsonObject first;
    // One device may stand behind several rows, so all their ids are collected, while the first
    // row alone describes the device in the journal entry.
    for (const Row& row : m_rows) {
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (deviceOf(object) == device) {
            objectIds.append(object.value(QStringLiteral("id")).toString());
            if (first.isEmpty())
                first = object;
        }
    }
    if (objectIds.isEmpty())
        return sleepRefusal(404, QStringLiteral("Device not found"));

    const bool wake = request.method == "DELETE";
    if (!wake) {
        const QJsonValue minutes = request.json().toObject().value(u"durationMinutes");
        // toInt() falls back to 0 for a fraction, so 1.5 differs from its int value, and "30" as a
        // string fails isDouble(). 1 and 300 pass, 0 and 301 do not. The check comes before any
        // row is put to sleep.
        const int value = minutes.toInt(0);
        if (!minutes.isDouble() || minutes.toDouble() != value || value < 1 ||
            value > kLongestSleepMinutes)
            return sleepRefusal(400, QStringLiteral("durationMinutes must be 1..300"));
        // One end time serves all the rows, so that they wake together: 30 minutes add 1800000 ms.
        // A repeated PUT replaces the earlier end instead of adding to it.
        const qint64 until = m_sleep.nowMs() + qint64(value) * 60 * 1000;
        for (const QString& id : objectIds)
            m_sleep.sleep(caller.companyId, id, {until, QStringLiteral("Operator"), false});
    } else {
        for (const QString& id : objectIds)
            m_sleep.wake(caller.companyId, id);
    }
    // The journal entry is stamped by the sleep clock, so a clock set by a test shows in it too.
    // The entry also goes out for a wake when nothing slept, since wake() does not report whether
    // it removed anything.
    const QString at =
        QDateTime::fromMSecsSinceEpoch(m_sleep.nowMs(), Qt::UTC).toString(Qt::ISODate);
    QString number;
    for (const char* key : {"hubNumber", "nodaNumber", "objectNumber"})
        number = number.isEmpty() ? first.value(QLatin1String(key)).toString() : number;
    // With the journal's keys, so that the journal lists it as it lists any other entry.
    const QJsonObject entry{
        {QStringLiteral("id"), QStringLiteral("jr-sleep-") + QString::number(++m_lastJournal)},
        {QStringLiteral("eventCode"),
         wake ? QStringLiteral("SLEEP_MODE_OFF") : QStringLiteral("SLEEP_MODE_ON")},
        {QStringLiteral("event"),
         wake ? QStringLiteral("Режим сна снят") : QStringLiteral("Объект переведён в режим сна")},
        {QStringLiteral("type"),
         QJsonObject{{QStringLiteral("name"), QStringLiteral("SERVICE")},
                     {QStringLiteral("description"), QStringLiteral("Сервисные события")}}},
        {QStringLiteral("severity"), QStringLiteral("INFO")},
        {QStringLiteral("user"), QStringLiteral("Operator")},
        {QStringLiteral("objectId"), objectIds.first()},
        {QStringLiteral("hubId"), objectIds.first()},
        {QStringLiteral("hubNumber"), number},
        {QStringLiteral("objectName"),
         first.value(QStringLiteral("facilityName"))
             .toString(first.value(QStringLiteral("title")).toString())},
        {QStringLiteral("address"), first.value(QStringLiteral("address")).toString()},
        {QStringLiteral("createdAt"), at},
        {QStringLiteral("createDate"), at}};
    access.alerts.pushToCompany(
        caller.companyId,
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"),
                                                     QStringLiteral("JOURNAL_ENTRY_CREATED")},
                                                    {QStringLiteral("payload"), entry}})
                              .toJson(QJsonDocument::Compact)));
    return CannedReply::envelope(QJsonValue::Null);
}

std::optional<DemoObjects::Row> DemoObjects::takeRow(const QString& objectId)
{
    // The first row with this id is removed and handed over; std::nullopt at the end means that no
    // row had it. The common rows are searched before the restored ones.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)
                .element.value(QStringLiteral("object"))
                .toObject()
                .value(u"id")
                .toString() == objectId)
            return m_rows.takeAt(i);
    }
    // An object restored from the bin may be deleted again.
    for (QList<Row>& added : m_added) {
        for (qsizetype i = 0; i < added.size(); ++i) {
            if (added.at(i).element.value(u"object").toObject().value(u"id").toString() == objectId)
                return added.takeAt(i);
        }
    }
    return std::nullopt;
}

bool DemoObjects::flipLiveHub()
{
    const QString id = DemoObjectsCatalog::liveHubObjectId();
    const bool listed = std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) {
        return row.element.value(QStringLiteral("object")).toObject().value(u"id").toString() == id;
    });
    // Before install() there is no channel to tell, and a deleted hub has no row to change, so in
    // both cases the state stays and is returned as it is.
    if (!m_alerts || !listed)
        return liveHubOnline();
    // The flag is flipped before the messages go out, so a console that reloads on
    // "OBJECTS_CHANGED" already gets the new state from rowsOf(). No stored row is touched, which
    // is why flipping back restores the hub's former status and filters.
    m_liveHubOffline = !m_liveHubOffline;
    const QString device = DemoObjectsCatalog::liveHubDeviceId();
    const QString status = m_liveHubOffline ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE");
    const QJsonObject payload{{QStringLiteral("deviceId"), device},
                              {QStringLiteral("status"), status},
                              {QStringLiteral("online"), !m_liveHubOffline}};
    m_alerts->pushToCompany(
        DemoObjectSleep::demoCompany,
        objectsFrame({{QStringLiteral("type"), QStringLiteral("NODA_DEVICE_STATUS")},
                      {QStringLiteral("deviceId"), device},
                      {QStringLiteral("payload"), payload}}));
    m_alerts->pushToCompany(
        DemoObjectSleep::demoCompany,
        objectsFrame({{QStringLiteral("type"), QStringLiteral("OBJECTS_CHANGED")}}));
    return liveHubOnline();
}

int DemoObjects::setDeviceStatus(const QString& deviceId, std::optional<int> partition,
                                 const QString& status)
{
    int changed = 0;
    // Unlike flipLiveHub(), this writes the status into the stored rows, where it stays until
    // something sets it again.
    for (Row& row : m_rows) {
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (deviceOf(object) != deviceId)
            continue;
        // Without a partition all rows of the device change. A row without partitionNum reads as
        // -1 and so does not match a partition numbered 0 or above.
        if (partition && object.value(QStringLiteral("partitionNum")).toInt(-1) != *partition)
            continue;
        object.insert(QStringLiteral("status"), status);
        object.insert(QStringLiteral("statusName"), status);
        row.element.insert(QStringLiteral("object"), object);
        ++changed;
    }
    // Before install() the rows change without a message, and with no matching row there is
    // nothing to tell.
    if (!m_alerts || changed == 0)
        return changed;
    QJsonObject payload{{QStringLiteral("deviceId"), deviceId},
                        {QStringLiteral("status"), status},
                        {QStringLiteral("online"), true}};
    // A partition's change says which partition it was, so that the device's other partitions
    // keep their own state.
    if (partition)
        payload.insert(QStringLiteral("partitionNum"), *partition);
    m_alerts->pushToCompany(
        DemoObjectSleep::demoCompany,
        objectsFrame({{QStringLiteral("type"), QStringLiteral("NODA_DEVICE_STATUS")},
                      {QStringLiteral("deviceId"), deviceId},
                      {QStringLiteral("payload"), payload}}));
    m_alerts->pushObjectChange(DemoObjectSleep::demoCompany, deviceId, QStringLiteral("UPDATED"));
    return changed;
}

QJsonObject DemoObjects::withHubPhotos(QJsonObject element) const
{
    if (!m_hubPhotos || element.value(QStringLiteral("rowType")).toString() != u"HUB")
        return element;
    QJsonObject object = element.value(QStringLiteral("object")).toObject();
    const std::optional<QJsonArray> photos =
        m_hubPhotos(object.value(QStringLiteral("hubId")).toString());
    // An empty optional leaves the row's own photos in place, whereas an empty array replaces
    // them.
    if (!photos)
        return element;
    object.insert(QStringLiteral("photos"), *photos);
    element.insert(QStringLiteral("object"), object);
    return element;
}

CannedReply DemoObjects::page(const QList<Row>& rows, const ReceivedRequest& request,
                              const QJsonObject& requestCounters,
                              const std::function<QJsonObject(QJsonObject)>& shown)
{
    const QJsonValue json = request.json();
    const QJsonObject body = json.toObject();
    const QJsonValue filterValue = body.value(QStringLiteral("filter"));
    const QJsonValue searchValue = body.value(QStringLiteral("search"));
    const QJsonValue pageValue = body.value(QStringLiteral("page"));
    const QJsonValue sizeValue = body.value(QStringLiteral("size"));
    const QString filter = filterValue.toString();
    // The defaults are values that the check below turns down: a page of 1.5 reads as -1 and a
    // size of 1.5 as 0. A missing or null search counts as no search.
    const int number = pageValue.toInt(-1);
    const int size = sizeValue.toInt(0);
    if (!json.isObject() || !filterValue.isString() ||
        !(searchValue.isString() || searchValue.isUndefined() || searchValue.isNull()) ||
        !pageValue.isDouble() || !sizeValue.isDouble() || number < 0 || size <= 0)
        return badObjectsRequest(QStringLiteral("Bad request"));
    const bool requestCategory = requestCategories().contains(filter);
    if (!objectFilters().contains(filter) && !requestCategory)
        return badObjectsRequest(QStringLiteral("Unknown filter"));
    const QString search = searchValue.toString();

    // found points into rows, which the caller keeps alive during the call. Starting each code at
    // 0 makes a filter without rows appear in counts as well.
    QList<const Row*> found;
    QJsonObject counts;
    for (const QString& code : objectFilters())
        counts.insert(code, 0);
    for (const Row& row : rows) {
        if (!matchesSearch(row, search))
            continue;
        // Counting comes before the filter test, so the counts follow the search but not the
        // chosen filter. ALL is counted here for each row that passes the search, so a row's own
        // filters must not hold it or it would count twice.
        counts[QStringLiteral("ALL")] = counts.value(QStringLiteral("ALL")).toInt() + 1;
        for (const QString& code : row.filters)
            counts[code] = counts.value(code).toInt() + 1;
        // A request category is a valid filter but leaves found empty, so its reply has counts and
        // no items.
        if (!requestCategory && (filter == QLatin1String("ALL") || row.filters.contains(filter)))
            found.append(&row);
    }
    const qsizetype total = found.size();
    QJsonArray items;
    // With 45 matches and a size of 20, page 2 runs from 40 to 45 and holds five items; a page
    // beyond the end is empty.
    for (qsizetype i = qsizetype(number) * size;
         i < std::min<qsizetype>(total, (qsizetype(number) + 1) * size); ++i)
        items.append(shown ? shown(found.at(i)->element) : found.at(i)->element);
    // Rounded up: (45 + 19) / 20 gives 3, and no matches give 0 pages. On page 2 hasNext is then
    // false, as 2 + 1 is not below 3.
    const int pageCount = static_cast<int>((total + size - 1) / size);
    QJsonObject monitoringRequests = requestCounters;
    for (const char* key : {"fromEngineers", "fromUsers", "removal", "pendingDeletion"}) {
        if (!monitoringRequests.contains(QLatin1String(key)))
            monitoringRequests.insert(QLatin1String(key), 0);
    }
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("items"), items},
                    {QStringLiteral("counts"), counts},
                    {QStringLiteral("monitoringRequests"), monitoringRequests},
                    {QStringLiteral("page"), number},
                    {QStringLiteral("size"), size},
                    {QStringLiteral("hasNext"), number + 1 < pageCount},
                    {QStringLiteral("totalPages"), pageCount},
                    {QStringLiteral("totalElements"), total}});
}

bool DemoObjects::matchesSearch(const Row& row, const QString& search)
{
    if (search.isEmpty())
        return true;
    const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
    // One key that contains the text, in any letter case, is enough. toString() is empty for a
    // value that is not a string, so a number stored as a JSON number is not found. The row's own
    // "id" is not among the keys.
    for (const char* key : {"hubNumber", "nodaNumber", "objectNumber", "facilityName", "title",
                            "address", "hubId", "deviceId", "nodaDeviceId"}) {
        if (object.value(QLatin1String(key)).toString().contains(search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace zt::dev
