/*
 * Chooses the words the configuration screen shows for modes, records, groups and failed loads.
 * The texts come from DeviceConfigTexts; the functions here decide which one applies and what
 * stands in for a missing name.
 */
#include "areas/devices/config/DeviceConfigWording.h"

#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/texts/DeviceConfigTexts.h"

namespace zt {

QString configModeTitle(DeviceConfigMode mode)
{
    switch (mode) {
    case DeviceConfigMode::zones:
        return DeviceConfigTexts::zonesTitle();
    case DeviceConfigMode::partitions:
        return DeviceConfigTexts::groupsTitle();
    case DeviceConfigMode::history:
        return DeviceConfigTexts::historyTitle();
    case DeviceConfigMode::users:
        break;
    }
    // Users arrive here through the break, so the function returns a title on every path.
    return DeviceConfigTexts::usersTitle();
}

QString recordTitle(const QJsonObject& record, DeviceConfigMode mode)
{
    const QString own = firstTextOf(record, recordTitleKeys(mode));
    return own.isEmpty() ? configModeTitle(mode) : own;
}

QString groupName(int number, const QMap<int, QString>& names)
{
    // value() gives an empty string for a number not in the map, so a missing name and a blank one
    // share the fallback: group 3 named "  " is shown as group(3).
    const QString name = names.value(number).trimmed();
    return name.isEmpty() ? DeviceConfigTexts::group(number) : name;
}

QString configLoadFailureText(const QString& failure)
{
    // The digits are searched for anywhere in the text, so "(403): M" matches without being
    // parsed.
    if (failure.contains(QStringLiteral("401")))
        return DeviceConfigTexts::sessionExpired();
    if (failure.contains(QStringLiteral("403")))
        return DeviceConfigTexts::noRightsToView();
    if (failure.contains(QStringLiteral("404")))
        return DeviceConfigTexts::dataNotFound();
    return DeviceConfigTexts::checkConnection();
}

QString configLoadFailedTitle(DeviceConfigMode mode)
{
    return DeviceConfigTexts::loadFailed(configModeTitle(mode));
}

QString configNotFoundTitle(DeviceConfigMode mode)
{
    return DeviceConfigTexts::notFound(configModeTitle(mode));
}

} // namespace zt
