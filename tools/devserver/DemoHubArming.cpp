/*
 * Answers the console's arming calls against the demo's object rows and keeps no arming state of
 * its own: a hub's status and schedule live in the JSON map of its row. A call passes the caller's
 * identity, a refusal set by a test, the request body, the role's right and the search for the
 * hub, in that order, and the first check that fails decides the answer. A change is announced to
 * the company after the rows hold it; a refused call announces nothing. Status ids are resolved
 * through the caller's own company, because the form of the ids differs between companies.
 */
#include "devserver/DemoHubArming.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace hub_arming {

const QString kHubArmedName = QStringLiteral("SECURITY_ACTIVE");
const QString kHubDisarmedName = QStringLiteral("SECURITY_DISABLED");
const QString kHubSleepName = QStringLiteral("SLEEP_MODE");
const QString kHubStayHomeName = QStringLiteral("STAY_HOME");
// The company whose status ids are numbers; any other company id, an empty one included, gets
// texts.
const QString kNumberedStatusCompany = QStringLiteral("c-100");

CannedReply armingRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Brings both forms of id to text so that one comparison serves every company: the number 3
// becomes "3", a text stays as it is, and any other kind of value gives an empty text.
QString idText(const QJsonValue& id)
{
    return id.isDouble() ? QString::number(id.toInteger()) : id.toString();
}

// The list's own status of a hub's security status, and whether the list counts it armed.
QString listStatusOf(const QString& name)
{
    if (name == kHubArmedName)
        return QStringLiteral("ARMED");
    if (name == kHubDisarmedName)
        return QStringLiteral("DISARMED");
    // Sleep and partial arming have no shorter word here, so SLEEP_MODE and STAY_HOME go into the
    // row's "status" unchanged.
    return name;
}

bool setHubStatus(QList<DemoObjectRow>& rows, const QString& hub, const QString& name)
{
    bool found = false;
    for (DemoObjectRow& row : rows) {
        if (row.element.value(QStringLiteral("rowType")).toString() != QLatin1String("HUB"))
            continue;
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (object.value(QStringLiteral("hubId")).toString() != hub)
            continue;
        object.insert(QStringLiteral("statusName"), name);
        object.insert(QStringLiteral("status"), listStatusOf(name));
        // The map read above is a copy, so the row changes only once it is put back.
        row.element.insert(QStringLiteral("object"), object);
        // Both words are taken out before one goes in, so the row cannot match both filters and
        // repeated changes leave no duplicates. STAY_HOME files under ARMED, SLEEP_MODE under
        // DISARMED.
        row.filters.removeAll(QStringLiteral("ARMED"));
        row.filters.removeAll(QStringLiteral("DISARMED"));
        row.filters.prepend(name == kHubArmedName || name == kHubStayHomeName
                                ? QStringLiteral("ARMED")
                                : QStringLiteral("DISARMED"));
        // The loop goes on after a match, so a hub listed on several rows changes on all of them.
        found = true;
    }
    return found;
}

} // namespace hub_arming

using namespace hub_arming;

QJsonArray DemoHubArming::statusesOf(const QString& companyId)
{
    const bool numbered = companyId == kNumberedStatusCompany;
    QJsonArray list;
    int number = 0;
    // In the numbered company the ids come from this order: 1 is SECURITY_ACTIVE, 2
    // SECURITY_DISABLED, 3 SLEEP_MODE and 4 STAY_HOME. Reordering the names would renumber them;
    // elsewhere the id is made from the name, as in "st-sleep_mode".
    for (const QString& name : {kHubArmedName, kHubDisarmedName, kHubSleepName, kHubStayHomeName}) {
        ++number;
        const QJsonValue id =
            numbered ? QJsonValue(number) : QJsonValue(QStringLiteral("st-") + name.toLower());
        list.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
    }
    return list;
}

std::optional<CannedReply> DemoHubArming::handle(const ReceivedRequest& request,
                                                 const DemoAccess& access, const QString& rest,
                                                 QList<DemoObjectRow>& rows) const
{
    QString tail;
    for (const QString& known : {statusTail, armStayTail, disarmStayTail}) {
        // A rest that is nothing but the tail names no hub and is not taken as an arming call. The
        // leading slash of each tail keeps "/disarm-stay-home" from also matching
        // "/arm-stay-home".
        if (rest.endsWith(known) && rest.size() > known.size())
            tail = known;
    }
    if (tail.isEmpty())
        return std::nullopt;
    // "h-10/arm-stay-home" leaves "h-10".
    const QString hub = rest.chopped(tail.size());
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (m_refusal)
        return *m_refusal;
    QString name;
    if (tail == armStayTail) {
        name = kHubStayHomeName;
    } else if (tail == disarmStayTail) {
        name = kHubDisarmedName;
    } else {
        const QJsonValue wanted = request.json().toObject().value(QStringLiteral("statusId"));
        // The id has to come as text even where the list gives numbers: a JSON number 3 is
        // answered with 400, the text "3" is looked up.
        if (!wanted.isString())
            return armingRefusal(400, QStringLiteral("statusId is required"));
        for (const QJsonValue& status : statusesOf(caller.companyId)) {
            if (idText(status.toObject().value(QStringLiteral("id"))) == wanted.toString())
                name = status.toObject().value(QStringLiteral("name")).toString();
        }
        // An empty name means that no status matched, which works because none of the four names
        // is empty.
        if (name.isEmpty())
            return armingRefusal(400, QStringLiteral("Unknown status"));
    }
    const bool arming = name == kHubArmedName || tail == armStayTail;
    const QString right = arming ? QStringLiteral("ARM_OBJECT") : QStringLiteral("DISARM_OBJECT");
    if (!caller.privileges.contains(right))
        return armingRefusal(403, QStringLiteral("Access denied"));
    if (!setHubStatus(rows, hub, name))
        return armingRefusal(404, QStringLiteral("Hub not found"));
    // Sent after the rows are changed, so a console that reloads on hearing it reads the new
    // status.
    access.alerts.pushObjectChange(caller.companyId, hub, QStringLiteral("UPDATED"));
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoHubArming::updateSchedule(const ReceivedRequest& request, const DemoAccess& access,
                                          QList<DemoObjectRow>& rows) const
{
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (m_refusal)
        return *m_refusal;
    const QJsonObject body = request.json().toObject();
    const QJsonValue hubId = body.value(QStringLiteral("hubId"));
    if (!hubId.isString() || hubId.toString().isEmpty())
        return armingRefusal(400, QStringLiteral("hubId is required"));
    if (!caller.privileges.contains(QStringLiteral("ARM_OBJECT")))
        return armingRefusal(403, QStringLiteral("Access denied"));
    bool found = false;
    for (DemoObjectRow& row : rows) {
        if (row.element.value(QStringLiteral("rowType")).toString() != QLatin1String("HUB"))
            continue;
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (object.value(QStringLiteral("hubId")).toString() != hubId.toString())
            continue;
        for (const char* key : {"isScheduleEnabled", "armTime", "disarmTime", "timezoneOffset"}) {
            const QJsonValue value = body.value(QLatin1String(key));
            // A key left out of the request is removed from the row, so a schedule is replaced as
            // a whole and not merged. A key sent as null counts as present and is stored as null.
            if (value.isUndefined())
                object.remove(QLatin1String(key));
            else
                object.insert(QLatin1String(key), value);
        }
        row.element.insert(QStringLiteral("object"), object);
        found = true;
    }
    if (!found)
        return armingRefusal(404, QStringLiteral("Hub not found"));
    access.alerts.pushObjectChange(caller.companyId, hubId.toString(), QStringLiteral("UPDATED"));
    return CannedReply::envelope(QJsonValue::Null);
}

void DemoHubArming::addDemoHubControls(QList<DemoObjectRow>& rows)
{
    int hub = 0;
    for (DemoObjectRow& row : rows) {
        if (row.element.value(QStringLiteral("rowType")).toString() != QLatin1String("HUB"))
            continue;
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (object.value(QStringLiteral("hubId")).toString().isEmpty())
            continue;
        // Counts from 1 and skips rows that are no hubs or have no id, so the picks below depend
        // on the order of the hubs alone.
        ++hub;
        // The security status as the service names it; an offline hub keeps the list's word.
        const QString listed = object.value(QStringLiteral("statusName")).toString();
        // Hubs 4, 13 and 22 get partial arming if they are listed as ARMED, hubs 5, 11 and 17
        // sleep if DISARMED. The row's "status" and filters stay as they were.
        if (listed == QLatin1String("ARMED"))
            object.insert(QStringLiteral("statusName"),
                          hub % 9 == 4 ? kHubStayHomeName : kHubArmedName);
        else if (listed == QLatin1String("DISARMED"))
            object.insert(QStringLiteral("statusName"),
                          hub % 6 == 5 ? kHubSleepName : kHubDisarmedName);
        if (hub == 2) {
            object.insert(QStringLiteral("isScheduleEnabled"), true);
            object.insert(QStringLiteral("armTime"), QStringLiteral("20:00:00"));
            object.insert(QStringLiteral("disarmTime"), QStringLiteral("07:30:00"));
            object.insert(QStringLiteral("timezoneOffset"), QStringLiteral("6"));
        } else if (hub == 3) {
            object.insert(QStringLiteral("isScheduleEnabled"), true);
            object.insert(QStringLiteral("armTime"), QStringLiteral("22:15"));
            object.insert(QStringLiteral("disarmTime"), QStringLiteral("06:45"));
            object.insert(QStringLiteral("timezoneOffset"), 7);
        }
        row.element.insert(QStringLiteral("object"), object);
    }
}

} // namespace zt::dev
