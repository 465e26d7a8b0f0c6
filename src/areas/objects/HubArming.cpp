#include "areas/objects/HubArming.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/texts/HubControlTexts.h"

namespace zt {

bool isHubArmed(const QString& statusName)
{
    return statusName == hub_status::armed;
}

bool isHubStayHome(const QString& statusName)
{
    return statusName == hub_status::stayHome;
}

QString hubStatusLabel(const QString& statusName)
{
    if (statusName == hub_status::armed)
        return HubControlTexts::armed();
    if (statusName == hub_status::disarmed)
        return HubControlTexts::disarmed();
    if (statusName == hub_status::sleepMode)
        return HubControlTexts::sleepMode();
    if (statusName == hub_status::stayHome)
        return HubControlTexts::stayHome();
    if (statusName.isEmpty())
        return HubControlTexts::noDescription();
    return statusName;
}

QString hubArmingTarget(const QString& statusName)
{
    return isHubArmed(statusName) ? hub_status::disarmed : hub_status::armed;
}

QString hubStatusIdOf(const QList<QJsonObject>& statuses, const QString& code)
{
    for (const QJsonObject& status : statuses) {
        const QJsonValue name = status.value(QStringLiteral("name"));
        if ((name.isString() ? name.toString() : QString()) != code)
            continue;
        // Only the first entry of that name counts, even when its id is unusable: a later
        // duplicate is not the status the service lists for the code.
        const QJsonValue id = status.value(QStringLiteral("id"));
        return id.isString() || id.isDouble() ? jsonText(id) : QString();
    }
    return {};
}

HubStatusNotFound::HubStatusNotFound(const QString& code)
    : Failure("HubStatusNotFound", code, HubControlTexts::statusNotFound().arg(code))
{
}

} // namespace zt
