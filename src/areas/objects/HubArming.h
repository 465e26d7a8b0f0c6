#pragma once

#include "base/Failure.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// A hub's security status as its list row names it ("statusName"). The codes are compared
// exactly, letter case and blanks included: a code the service did not send as one of these is
// not taken for it.
namespace hub_status {
inline const QString armed = QStringLiteral("SECURITY_ACTIVE");
inline const QString disarmed = QStringLiteral("SECURITY_DISABLED");
inline const QString sleepMode = QStringLiteral("SLEEP_MODE");
inline const QString stayHome = QStringLiteral("STAY_HOME");
} // namespace hub_status

bool isHubArmed(const QString& statusName);
bool isHubStayHome(const QString& statusName);

// The label of the code in the current language; any other code as it stands, an empty one
// "No description".
QString hubStatusLabel(const QString& statusName);

// Where the arming button takes the hub: disarmed from armed, armed from anything else. A code
// outside the four reads "Arm" on the button, so it targets arming too, and label and request
// agree.
QString hubArmingTarget(const QString& statusName);

// The id of the first entry of the hub status list whose "name" is the code, as text (a number
// as its digits); "" when no entry has that name or the first one has no id that is a text or
// a number.
QString hubStatusIdOf(const QList<QJsonObject>& statuses, const QString& code);

// The hub status list has no usable entry for the code the arming needs. The message is "Status
// <code> not found" in the language of the moment; it goes to the log, the user sees the action's
// own failure.
class HubStatusNotFound : public Failure
{
public:
    explicit HubStatusNotFound(const QString& code);
};

} // namespace zt
