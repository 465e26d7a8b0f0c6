#pragma once

#include "areas/objects/facilities/MyFacilitiesState.h"
#include "kit/screen/Screen.h"

#include <optional>

class QVBoxLayout;

namespace zt {

class FacilityPanelMessage;
class HubObjectGrid;
class ObjectCardView;
class ProviderScope;
class SmallSpinner;
class SpacesPanelHeader;
class Surface;

// The objects section of a personal account. While the first load runs, only a turning ring.
// Opened at a facility (its device id and the same partition, or none for none) that is
// listed, that facility's object card, whose back goes to "/objects". Otherwise the "Spaces"
// panel: its header with "Refresh", a divider and the error of the last load, "No facilities"
// or the grid of tiles, each of which opens its facility's place.
class MyFacilitiesPage : public Screen
{
public:
    MyFacilitiesPage(ProviderScope& scope, std::optional<QString> hubId,
                     std::optional<int> partition, QWidget* parent = nullptr);

    // Null unless shown.
    SmallSpinner* spinner() const { return m_spinner; }
    ObjectCardView* cardView() const { return m_card; }
    Surface* panel() const { return m_panel; }
    SpacesPanelHeader* header() const { return m_header; }
    FacilityPanelMessage* message() const { return m_message; }
    HubObjectGrid* grid() const { return m_grid; }

    // The facility the page is opened at, when it is listed.
    std::optional<MyFacility> selectedFacility() const;

private:
    enum class Shown
    {
        nothing,
        spinner,
        card,
        panel,
    };

    void render();
    void showSpinner();
    void showCard(const MyFacility& facility);
    void showPanel(const MyFacilitiesState& state);
    void clear();
    void open(const MyFacility& facility);

    ProviderScope& m_scope;
    std::optional<QString> m_hubId;
    std::optional<int> m_partition;
    QVBoxLayout* m_column;
    Shown m_shown = Shown::nothing;
    QWidget* m_body = nullptr;
    SmallSpinner* m_spinner = nullptr;
    ObjectCardView* m_card = nullptr;
    Surface* m_panel = nullptr;
    SpacesPanelHeader* m_header = nullptr;
    QVBoxLayout* m_panelBody = nullptr;
    FacilityPanelMessage* m_message = nullptr;
    HubObjectGrid* m_grid = nullptr;
};

} // namespace zt
