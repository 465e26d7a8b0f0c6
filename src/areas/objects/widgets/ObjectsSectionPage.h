#pragma once

#include "kit/screen/PageScaffold.h"

#include <optional>

namespace zt {

class ObjectCardPage;
class ObjectServicesPage;
class ObjectsSidePanel;
class ObjectsTablePanel;
class ProviderScope;

// The page of "/objects" and "/engineer-devices/:objectId". For an account that is not
// personal it is the object card page (ObjectCardPage), opened at the hub when one is named.
// A personal account keeps its own page: the filter column beside the objects table, or,
// opened at a hub and partition, that object's "Services" tab (ObjectServicesPage) until its
// own facilities page is built; while its list is shown, the list takes live reloads.
class ObjectsSectionPage : public PageScaffold
{
public:
    ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                       std::optional<int> partition, QWidget* parent = nullptr);

    const std::optional<QString>& hubId() const { return m_hubId; }
    const std::optional<int>& partition() const { return m_partition; }

    // Null for a personal account.
    ObjectCardPage* cardPage() const { return m_card; }
    // Null unless a personal account's page is opened at a hub.
    ObjectServicesPage* services() const { return m_services; }
    // Null when a personal account's page is opened at a hub.
    ObjectsSidePanel* sidePanel() const;
    ObjectsTablePanel* tablePanel() const;

protected:
    void start() override;

private:
    ProviderScope& m_scope;
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
    ObjectCardPage* m_card = nullptr;
    ObjectServicesPage* m_services = nullptr;
    ObjectsSidePanel* m_side = nullptr;
    ObjectsTablePanel* m_table = nullptr;
};

} // namespace zt
