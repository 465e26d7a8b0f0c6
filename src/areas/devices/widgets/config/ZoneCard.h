#pragma once

#include "areas/devices/widgets/config/DeviceRecordCard.h"

namespace zt {

// A zone's tile: the shield-warning icon, the zone's name (else "Zone n"), its type by the
// algorithm code and the state the zone reports.
class ZoneCard : public DeviceRecordCard
{
public:
    static constexpr int kHeight = 104;

    ZoneCard(ProviderScope& scope, const QJsonObject& record, bool canEdit,
             std::function<void()> onTap, std::function<void()> onEdit,
             std::function<void()> onIcon, QWidget* parent = nullptr);

    void setRecord(const QJsonObject& record) override;
};

} // namespace zt
