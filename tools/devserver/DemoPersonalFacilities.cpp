/*
 * Serves one GET route with two lists, devices and virtual objects, that are held in memory and
 * sent as they stand. install() binds the route to this object, and mine() reads the lists and the
 * scripted refusal at each request, so changes made after install() show in the next answer. Until
 * addDemoData() or setFacilities() is called both lists are empty.
 */
#include "devserver/DemoPersonalFacilities.h"

#include "devserver/DemoDeviceRecords.h"
#include "devserver/DevServer.h"

namespace zt::dev {

// Code and message stand at the top level of the body, not under "data" as in a successful answer.
// Pass the result to setRefusal() to have it sent.
CannedReply DemoPersonalFacilities::refusal(int status, int code, const QString& message)
{
    return CannedReply::json(
        status, QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
}

// Replaces both lists instead of adding to them, and leaves a scripted refusal in force.
void DemoPersonalFacilities::addDemoData()
{
    const QString panel = DemoDeviceRecords::pictureAddress(QStringLiteral("control-panel"));
    const QString lite = DemoDeviceRecords::pictureAddress(QStringLiteral("control-panel-lite"));
    // The records differ on purpose in which fields they have and how they are written: the
    // battery is the number 85 in one and the text "85%" in another, pd-4 has a blank
    // "displayName" beside a filled "alias", and pd-5 has no name at all. Evening them out would
    // lose those cases.
    m_devices = QJsonArray{
        // The pharmacy's panel, whose record and picture the double also serves.
        QJsonObject{{"id", "pd-1"},
                    {"deviceId", "n-20"},
                    {"displayName", "Квартира на Абая"},
                    {"address", "Алматы, пр. Абая 10, кв. 5"},
                    {"city", "Алматы"},
                    {"connectivity", "ONLINE"},
                    {"armState", "ARMED"},
                    {"accessType", "OWNER"},
                    {"clientAdmin", true},
                    {"isOnMonitoring", true},
                    {"batteryPercent", 85},
                    {"iconUrl", panel}},
        QJsonObject{{"id", "pd-2"},
                    {"deviceId", "n-mine-2"},
                    {"alias", "Дача в Талгаре"},
                    {"connectivity", "offline"},
                    {"armState", "disarmed"},
                    {"accessType", "INVITED"},
                    {"batteryPercent", "85%"},
                    {"iconUrl", lite}},
        // Older firmware: only the flag.
        QJsonObject{{"id", "pd-3"},
                    {"deviceId", "n-mine-3"},
                    {"title", "Гараж"},
                    {"address", "Алматы, ул. Сатпаева 30"},
                    {"isConnected", true},
                    {"armState", "stay"}},
        QJsonObject{{"id", "pd-4"},
                    {"deviceId", "n-mine-4"},
                    {"displayName", "   "},
                    {"alias", "Магазин «Береке»"},
                    {"connectivity", "Online"},
                    {"armState", "alarm"},
                    {"statusNameRus", "Тревога в зоне 3"}},
        QJsonObject{{"id", "pd-5"}, {"deviceId", "n-mine-5"}, {"connectivity", "OFFLINE"}},
    };
    // "nodaDeviceId" has to equal a "deviceId" above for the two to belong together. vo-1 and vo-2
    // share n-20 and differ by partition; pd-4 and pd-5 have no virtual object.
    m_virtualObjects = QJsonArray{
        // Bound to the panel with a picture: its tile shows that picture.
        QJsonObject{{"id", "vo-1"},
                    {"nodaDeviceId", "n-20"},
                    {"title", "кабинет директора"},
                    {"address", "Алматы, пр. Абая 10, офис 2"},
                    {"partitionNum", 2},
                    {"partitionState", 2},
                    {"online", true},
                    {"companyId", "c-100"},
                    {"objectNumber", "1042"}},
        QJsonObject{{"id", "vo-2"},
                    {"nodaDeviceId", "n-20"},
                    {"partitionNum", 3},
                    {"partitionState", 7},
                    {"online", true}},
        QJsonObject{{"id", "vo-3"},
                    {"nodaDeviceId", "n-mine-3"},
                    {"title", "Баня"},
                    {"partitionNum", 1},
                    {"partitionState", 6},
                    {"online", false}},
        QJsonObject{{"id", "vo-4"},
                    {"nodaDeviceId", "n-mine-2"},
                    {"title", "Котельная"},
                    {"partitionNum", 2},
                    {"partitionState", 5},
                    {"online", true}},
    };
}

// Both lists are replaced together; pass an empty array for the one not needed. A refusal set
// earlier stays.
void DemoPersonalFacilities::setFacilities(QJsonArray devices, QJsonArray virtualObjects)
{
    m_devices = std::move(devices);
    m_virtualObjects = std::move(virtualObjects);
}

void DemoPersonalFacilities::install(DevServer& server, const DemoAccess& access)
{
    // The handler keeps a bare pointer to this object, which must live as long as the server may
    // call the route. access is copied into the handler.
    server.route("GET", access.prefix + QStringLiteral("noda/mine"),
                 [this, access](const ReceivedRequest& request) { return mine(request, access); });
}

CannedReply DemoPersonalFacilities::mine(const ReceivedRequest& request,
                                         const DemoAccess& access) const
{
    // The session is checked first, so a caller that access turns away gets that refusal even when
    // a scripted one is set.
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    // Comes before the account check, so company sessions get the scripted refusal too. It is not
    // used up by answering: each request gets it until setRefusal() is given an empty optional.
    if (m_refusal)
        return *m_refusal;
    // A company session still gets both keys, with empty arrays, so the shape of the answer is the
    // same for both kinds of session.
    const bool personal = caller.companyId.isEmpty();
    return CannedReply::envelope(QJsonObject{
        {QStringLiteral("devices"), personal ? m_devices : QJsonArray()},
        {QStringLiteral("virtualObjects"), personal ? m_virtualObjects : QJsonArray()}});
}

} // namespace zt::dev
