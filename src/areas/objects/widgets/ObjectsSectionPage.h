#pragma once

#include "kit/screen/PageScaffold.h"

#include <optional>

namespace zt {

class ObjectServicesPage;

// The page of "/objects" and "/engineer-devices/:objectId": the objects list, or the
// account's own facilities for a personal account, opened at a hub and partition when given.
// Until the list and the object card are built, a page opened at a hub shows that object's
// "Services" tab (ObjectServicesPage).
class ObjectsSectionPage : public PageScaffold
{
public:
    ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                       std::optional<int> partition, QWidget* parent = nullptr);

    const std::optional<QString>& hubId() const { return m_hubId; }
    const std::optional<int>& partition() const { return m_partition; }

    // Null unless the page is opened at a hub.
    ObjectServicesPage* services() const { return m_services; }

private:
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
    ObjectServicesPage* m_services = nullptr;
};

} // namespace zt
