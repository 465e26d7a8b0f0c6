/*
 * Turns one device item into the rows of its overview. The fixed rows and the number come from the
 * item's parsed fields, while the other optional rows go back to the raw map, since the item has
 * no field for them. Labels are stored as finished text, so a list has to be built again to follow
 * a change of language.
 */
#include "areas/devices/DeviceInfoLines.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"

namespace zt {

using namespace Qt::StringLiterals;

QList<DeviceInfoLine> deviceInfoLines(const DeviceListItem& device)
{
    const QJsonObject& raw = device.raw;
    QList<DeviceInfoLine> lines{
        {.icon = u"laptop"_s,
         .label = DevicePanelTexts::deviceId(),
         .value = device.id,
         .copyable = true},
        {.icon = u"userId"_s, .label = DevicePanelTexts::name(), .value = device.name},
        {.icon = u"global"_s,
         .label = DevicePanelTexts::status(),
         .value = device.online ? DevicePanelTexts::online() : DevicePanelTexts::offline(),
         .valueColour = device.online ? palette::accentBlue : palette::secondaryText},
    };
    // Appends to the captured list at once, so the order of the calls below is the order of the
    // rows.
    const auto addWhenSet = [&lines](const QString& icon, const QString& label,
                                     const QString& value) {
        if (!value.isEmpty())
            lines.append({.icon = icon, .label = label, .value = value});
    };
    addWhenSet(u"hashtag"_s, DevicePanelTexts::number(), device.number);
    addWhenSet(u"cpu"_s, DevicePanelTexts::typeModel(),
               firstNonBlankValue(raw, {"type"_L1, "deviceType"_L1, "model"_L1}));
    // A charge of 0 reads as "0", which is not blank, so an empty battery still gets its row.
    addWhenSet(u"batteryFull"_s, DevicePanelTexts::charge(),
               firstNonBlankValue(raw, {"batt"_L1, "battery"_L1, "batteryLevel"_L1}));
    addWhenSet(u"user"_s, DevicePanelTexts::owner(),
               firstNonBlankValue(raw, {"owner"_L1, "ownerId"_L1}));
    addWhenSet(u"refresh"_s, DevicePanelTexts::lastSync(),
               firstNonBlankValue(raw, {"lastSync"_L1, "lastSynchronization"_L1}));
    return lines;
}

QString DeviceInfoLine::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
