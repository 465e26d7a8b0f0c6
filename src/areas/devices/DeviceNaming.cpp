#include "areas/devices/DeviceNaming.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "l10n/texts/CommonTexts.h"

namespace zt {

namespace {

const QString kDash = QStringLiteral("—");

// A map stands for its "name"; anything else for its own text form.
QString titlePart(const QJsonValue& value, bool& fromMap)
{
    if (value.isObject()) {
        fromMap = true;
        return deviceValueText(value.toObject().value(QLatin1String("name")));
    }
    return deviceValueText(value);
}

} // namespace

QString readTitleOrName(const QJsonObject& device)
{
    for (const char* key : {"title", "name"}) {
        const QJsonValue value = device.value(QLatin1String(key));
        if (!isPresent(value))
            continue;
        bool fromMap = false;
        const QString text = titlePart(value, fromMap);
        // A map decides on its own: its name, or nothing to show.
        if (fromMap || !text.isEmpty())
            return text.isEmpty() ? kDash : text;
    }
    return kDash;
}

int readSignalLevel(const QJsonObject& device)
{
    return looseInt(device.value(QLatin1String("signal"))).value_or(0);
}

QString deviceDisplayName(const QJsonObject& device)
{
    const QString text = deviceValueText(firstPresent(device, {"title", "name", "displayName"}));
    return text.isEmpty() ? CommonTexts::unnamed() : text;
}

QString deviceTypeLabel(const QJsonObject& device)
{
    const QJsonValue type = device.value(QLatin1String("type"));
    if (type.isObject()) {
        // A type that names itself decides, even with an empty name: the hub said what it is.
        const QJsonValue name = type.toObject().value(QLatin1String("name"));
        if (isPresent(name))
            return deviceValueText(name);
    }
    const QString text = deviceValueText(firstPresent(device, {"model", "deviceType", "category"}));
    if (text.isEmpty() || text == u"null")
        return DevicePanelTexts::sensor();
    return text;
}

} // namespace zt
