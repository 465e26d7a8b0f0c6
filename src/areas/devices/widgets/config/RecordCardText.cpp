/*
 * Chooses the wording for zone and group records by trying their keys in a fixed order and falling
 * back to general texts. The functions keep no state and depend only on the record and the current
 * language.
 */
#include "areas/devices/widgets/config/RecordCardText.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/config/ZoneTypeLabels.h"
#include "areas/devices/texts/DeviceConfigTexts.h"

namespace zt {

using namespace Qt::Literals::StringLiterals;

// A blank "name" beside a "title" of "Hall" gives "Hall"; the number counts only when all three
// texts are blank.
QString zoneCardTitle(const QJsonObject& zone)
{
    const QString name = firstTextOf(zone, {"name"_L1, "title"_L1, "description"_L1});
    if (!name.isEmpty())
        return name;
    if (const std::optional<int> number = recordNumber(zone, DeviceConfigMode::zones))
        return DeviceConfigTexts::zoneTitle(*number);
    return DeviceConfigTexts::zone();
}

// A missing code and a code without a label both end in the general wording.
QString zoneTypeText(const QJsonObject& zone)
{
    if (const std::optional<int> code = firstIntOf(zone, {"algorithmId"_L1, "algorithm"_L1})) {
        if (const std::optional<QString> label = zoneTypeLabel(*code))
            return *label;
    }
    return DeviceConfigTexts::configurationZone();
}

QString groupCardTitle(const QJsonObject& group)
{
    const QString name = firstTextOf(group, {"name"_L1, "title"_L1, "partitionName"_L1});
    if (!name.isEmpty())
        return name;
    if (const std::optional<int> number = recordNumber(group, DeviceConfigMode::partitions))
        return DeviceConfigTexts::partitionTitle(*number);
    return DeviceConfigTexts::partition();
}

QString groupArmingText(const QJsonObject& group)
{
    // "status" is read only when "state" is not present. An unknown word in "state" does not lead
    // on to "status" but to the "enabled" check.
    QJsonValue state = group.value("state"_L1);
    if (!isPresent(state))
        state = group.value("status"_L1);
    // Trimming and lower-casing let " Stay " match "stay". A known word decides before "enabled"
    // is looked at, so "armed" with "enabled" false still reads as armed.
    const QString word = isPresent(state) ? deviceValueText(state).trimmed().toLower() : QString();
    if (word == u"6" || word == u"stay" || word == u"stay mode")
        return DeviceConfigTexts::partialArming();
    if (word == u"2" || word == u"armed")
        return DeviceConfigTexts::armed();
    if (word == u"0" || word == u"disarmed")
        return DeviceConfigTexts::notArmed();
    // "enabled" false only: an absent or odd flag leaves the group counted as armed.
    const QJsonValue enabled = group.value("enabled"_L1);
    if (enabled.isBool() && !enabled.toBool())
        return DeviceConfigTexts::notArmed();
    return DeviceConfigTexts::armed();
}

} // namespace zt
