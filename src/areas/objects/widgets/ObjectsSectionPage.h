#pragma once

#include "kit/screen/PageScaffold.h"

#include <optional>

namespace zt {

// The page of "/objects" and "/engineer-devices/:objectId": the objects list, or the
// account's own facilities for a personal account, opened at a hub and partition when given.
class ObjectsSectionPage : public PageScaffold
{
public:
    ObjectsSectionPage(std::optional<QString> hubId, std::optional<int> partition,
                       QWidget* parent = nullptr);

    const std::optional<QString>& hubId() const { return m_hubId; }
    const std::optional<int>& partition() const { return m_partition; }

private:
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
};

} // namespace zt
