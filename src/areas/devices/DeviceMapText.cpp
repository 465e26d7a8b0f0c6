/*
 * Gives the values of a device map as text for display; the lookups by key all go through
 * deviceValueText, so a value reads the same whichever is used.
 */
#include "areas/devices/DeviceMapText.h"

#include "api/envelope/JsonValues.h"

namespace zt {

QString deviceValueText(const QJsonValue& value)
{
    if (value.isArray() || value.isObject())
        return compactJson(value);
    return jsonText(value);
}

QString deviceKeyText(const QJsonObject& map, QLatin1StringView key)
{
    return deviceValueText(map.value(key));
}

QString firstNonBlankValue(const QJsonObject& map, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QString text = deviceKeyText(map, key);
        // Trimming serves the test only: blanks around a found text are kept.
        if (!text.trimmed().isEmpty())
            return text;
    }
    return QString();
}

} // namespace zt
