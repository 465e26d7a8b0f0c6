/*
 * Reduces a device map with varying spellings to one item. The id is read before the name, because
 * the name falls back to it. The whole map stays in raw, where other readers find the fields that
 * have no member here.
 */
#include "areas/devices/DeviceListItem.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "base/TextForm.h"

namespace zt {

namespace {

// Missing, null and empty values are all passed over: {"name": "", "title": "Hall"} gives "Hall".
// A text of blanks counts as found.
QString firstNonEmptyText(const QJsonObject& device, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QString text = jsonText(device.value(QLatin1StringView(key)));
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

DeviceListItem DeviceListItem::fromJson(const QJsonObject& device)
{
    DeviceListItem item;
    item.id = jsonText(firstPresent(device, {"id", "deviceId", "uuid", "_id", "guid", "hubId"}));
    item.name = firstNonEmptyText(device, {"name", "title", "objectName"});
    if (item.name.isEmpty())
        item.name = item.id.isEmpty() ? DevicePanelTexts::unknownDevice() : item.id;
    item.number = firstNonEmptyText(device, {"number", "hubNumber", "objectNumber"});
    const QJsonValue online = device.value(QLatin1StringView("online"));
    // Either sign is enough: "online": false with "status": "ONLINE" is online. A text "true"
    // under "online" does not count.
    item.online = (online.isBool() && online.toBool()) ||
                  jsonText(device.value(QLatin1StringView("status"))).toLower() ==
                      QLatin1StringView("online");
    item.raw = device;
    return item;
}

QString DeviceListItem::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
