#pragma once

#include "kit/screen/PageScaffold.h"

#include <optional>

namespace zt {

class ObjectServicesPage;
class ObjectsSidePanel;
class ObjectsTablePanel;
class ProviderScope;

// The page of "/objects" and "/engineer-devices/:objectId": the filter column beside the
// objects table, or, opened at a hub and partition, that object. Until the object card is
// built, a page opened at a hub shows that object's "Services" tab (ObjectServicesPage).
// While the list is shown, the list takes live reloads ("OBJECTS_CHANGED").
class ObjectsSectionPage : public PageScaffold
{
public:
    ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                       std::optional<int> partition, QWidget* parent = nullptr);

    const std::optional<QString>& hubId() const { return m_hubId; }
    const std::optional<int>& partition() const { return m_partition; }

    // Null unless the page is opened at a hub.
    ObjectServicesPage* services() const { return m_services; }
    // Null when the page is opened at a hub.
    ObjectsSidePanel* sidePanel() const { return m_side; }
    ObjectsTablePanel* tablePanel() const { return m_table; }

protected:
    void start() override;

private:
    ProviderScope& m_scope;
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
    ObjectServicesPage* m_services = nullptr;
    ObjectsSidePanel* m_side = nullptr;
    ObjectsTablePanel* m_table = nullptr;
};

} // namespace zt
