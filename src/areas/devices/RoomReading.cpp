#include "areas/devices/RoomReading.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QJsonArray>

namespace zt {

bool isDefaultRoom(const QJsonObject& room)
{
    return room.value(QLatin1String("defaultRoom")).toBool(false) ||
           room.value(QLatin1String("isDefault")).toBool(false);
}

QString roomDisplayName(const QJsonObject& room)
{
    for (const char* key : {"name", "title"}) {
        const QString text = deviceKeyText(room, QLatin1StringView(key));
        if (!text.isEmpty())
            return text;
    }
    return CommonTexts::unnamed();
}

QList<QJsonObject> parseRoomList(const QJsonValue& value)
{
    if (value.isArray())
        return asMapList(value);
    if (value.isObject()) {
        const QJsonObject map = value.toObject();
        const QJsonValue data = map.value(QLatin1String("data"));
        if (data.isArray())
            return asMapList(data);
        return {map};
    }
    if (value.isString() && !value.toString().isEmpty())
        return {QJsonObject{{QStringLiteral("name"), value.toString()}}};
    return {};
}

QString deviceRoomText(const QJsonObject& device)
{
    const QJsonValue room = device.value(QLatin1String("room"));
    const QString text = room.isObject()
                             ? deviceValueText(room.toObject().value(QLatin1String("name")))
                             : deviceValueText(room);
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace zt
