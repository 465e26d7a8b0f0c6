#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoObjectsCatalog.h"

#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// A hub's arming and daily automation, set from the console's object card on the hub's row of
// the unified list, after which the company hears "OBJECTS_CHANGED":
// - POST "hub/<hub>/status/change" with {"statusId"}: the status of that id in the company's
//   status list (statusesOf) becomes the row's "statusName" (and its list status); an unknown
//   id is 400.
// - POST "hub/<hub>/arm-stay-home" sets "STAY_HOME", "/disarm-stay-home" clears it to
//   "SECURITY_DISABLED".
// - POST "hub/update-schedule" with {"hubId", "isScheduleEnabled", "armTime", "disarmTime",
//   "timezoneOffset"}: the five keys stored on the row as sent; without a "hubId" text it is 400.
// Arming (SECURITY_ACTIVE, partial arming, the schedule) needs the role's "ARM_OBJECT", every
// other change "DISARM_OBJECT": without it the answer is 403. An unlisted hub is 404. Each
// refusal carries an error envelope; a test may have every call refused with its own answer.
class DemoHubArming
{
public:
    static inline const QString statusTail = QStringLiteral("/status/change");
    static inline const QString armStayTail = QStringLiteral("/arm-stay-home");
    static inline const QString disarmStayTail = QStringLiteral("/disarm-stay-home");
    static inline const QString schedulePath = QStringLiteral("hub/update-schedule");

    // The hub status list of a company, as "hub/statuses" answers it: the four statuses, with
    // numbers for ids in the demo company and texts in every other.
    static QJsonArray statusesOf(const QString& companyId);

    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }

    // The arming for the path's rest after "hub/"; none when the rest is no arming call.
    std::optional<CannedReply> handle(const ReceivedRequest& request, const DemoAccess& access,
                                      const QString& rest, QList<DemoObjectRow>& rows) const;
    CannedReply updateSchedule(const ReceivedRequest& request, const DemoAccess& access,
                               QList<DemoObjectRow>& rows) const;

    // The generated hubs' statuses in the service's words, a few of them in partial arming or
    // asleep, and their schedules: most without any key, the second on with seconds in its
    // times and its offset as a text, the third with an offset the card does not offer.
    static void addDemoHubControls(QList<DemoObjectRow>& rows);

private:
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
