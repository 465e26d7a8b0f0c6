/*
 * Builds the two texts that describe a group, its title and its line of details, from whichever
 * keys its JSON object carries.
 */
#include "areas/devices/GroupReading.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"

#include <QtCore/QStringList>

namespace zt {

QString groupDisplayName(const QJsonObject& group)
{
    // The key is chosen before its text is read, so a present name whose text is empty gives the
    // dash, even beside a usable title.
    const QJsonValue name = firstPresent(group, {"name", "title", "displayName"});
    const QString text = deviceValueText(name);
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString groupDetails(const QJsonObject& group)
{
    QStringList parts;
    for (const char* key : {"description", "status", "id"}) {
        const QString text = deviceKeyText(group, QLatin1StringView(key));
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace zt
