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
    for (const char* key : {"title", "name", "displayName"}) {
        const QString text = deviceKeyText(device, QLatin1StringView(key));
        if (!text.isEmpty())
            return text;
    }
    return CommonTexts::unnamed();
}

QString deviceTypeLabel(const QJsonObject& device)
{
    const QJsonValue type = device.value(QLatin1String("type"));
    if (type.isObject()) {
        const QString name = deviceValueText(type.toObject().value(QLatin1String("name")));
        if (!name.isEmpty())
            return name;
    }
    for (const char* key : {"model", "deviceType", "category"}) {
        const QString text = deviceKeyText(device, QLatin1StringView(key));
        if (!text.isEmpty() && text != u"null")
            return text;
    }
    return DevicePanelTexts::sensor();
}

} // namespace zt
