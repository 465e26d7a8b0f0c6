#pragma once

#include "areas/devices/widgets/config/DeviceRecordCard.h"

namespace zt {

// A group's tile: the code-scan icon, the group's name (else "Partition #n"), its arming
// state in the primary colour and the three round badges every group shows: "24", an undo and
// a clock.
class GroupCard : public DeviceRecordCard
{
public:
    static constexpr int kHeight = 116;

    GroupCard(ProviderScope& scope, const QJsonObject& record, bool canEdit,
              std::function<void()> onTap, std::function<void()> onEdit,
              std::function<void()> onIcon, QWidget* parent = nullptr);

    void setRecord(const QJsonObject& record) override;
};

} // namespace zt
