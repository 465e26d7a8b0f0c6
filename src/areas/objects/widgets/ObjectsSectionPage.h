#pragma once

#include "kit/screen/PageScaffold.h"

#include <optional>

namespace zt {

class ObjectCardPage;
class MyFacilitiesPage;
class ObjectsSidePanel;
class ObjectsTablePanel;
class ProviderScope;

// The page of "/objects" and "/engineer-devices/:objectId". For an account that is not
// personal it is the object card page (ObjectCardPage), opened at the hub when one is named.
// A personal account sees its own facilities instead (MyFacilitiesPage), opened at the
// facility of the hub and partition when one is named.
class ObjectsSectionPage : public PageScaffold
{
public:
    ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                       std::optional<int> partition, QWidget* parent = nullptr);

    const std::optional<QString>& hubId() const { return m_hubId; }
    const std::optional<int>& partition() const { return m_partition; }

    // Null for a personal account.
    ObjectCardPage* cardPage() const { return m_card; }
    // Null unless the account is personal.
    MyFacilitiesPage* facilities() const { return m_facilities; }
    // Null for a personal account.
    ObjectsSidePanel* sidePanel() const;
    ObjectsTablePanel* tablePanel() const;

private:
    ProviderScope& m_scope;
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
    ObjectCardPage* m_card = nullptr;
    MyFacilitiesPage* m_facilities = nullptr;
};

} // namespace zt
