/*
 * Fills the shared record card with a zone's title, type, state and picture. The constructor
 * passes the callbacks to the base and then goes through setRecord(), the same path a later update
 * of the record takes.
 */
#include "areas/devices/widgets/config/ZoneCard.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/config/ZoneStateLabel.h"
#include "areas/devices/widgets/config/RecordCardText.h"
#include "areas/devices/widgets/config/ZoneIconAvatar.h"

namespace zt {

ZoneCard::ZoneCard(ProviderScope& scope, const QJsonObject& record, bool canEdit,
                   std::function<void()> onTap, std::function<void()> onEdit,
                   std::function<void()> onIcon, QWidget* parent)
    : DeviceRecordCard(scope, QStringLiteral("shieldWarning"), canEdit, std::move(onTap),
                       std::move(onEdit), std::move(onIcon), parent)
{
    setObjectName(QStringLiteral("zoneCard"));
    setFixedHeight(kHeight);
    // Called from a constructor, the virtual call resolves to this class's version, so an override
    // in a subclass would not run here.
    setRecord(record);
}

void ZoneCard::setRecord(const QJsonObject& record)
{
    const ZoneStateLabel state = zoneStateLabel(record);
    showRecord(record, zoneCardTitle(record),
               {{zoneTypeText(record), 0}, {state.text, state.colour}});
    avatar()->setIconUrl(deviceKeyText(record, QLatin1StringView("iconUrl")));
}

} // namespace zt
