#pragma once

#include "areas/dispatch/DispatcherState.h"
#include "kit/map/GeoPosition.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

#include <memory>

namespace zt {

class DispatcherLinkStatus;
class DispatcherMapLayer;
class DispatcherSidePanel;
class MapView;

// The Map section ("/navigation-map"). A dispatcher sees the dispatcher's workstation: the map
// with every team, queue alarm and task, the link card, and the side panel, over the notifier
// of the root scope, which the screen starts after its first frame and which outlives it. A
// response-team user (whose roles open nothing but the map) sees the map with the card
// "Navigation (response team)" only: the notifier is neither started nor read.
class NavigationMapScreen : public Screen
{
public:
    // Where the map opens, at zoom 12.
    static constexpr GeoPosition kStart{43.238949, 76.889709};
    static constexpr double kStartZoom = 12;
    // A team or an alarm chosen in the panel is shown at this zoom; one team alone after
    // "Show all" at kOneTeamZoom.
    static constexpr double kChosenZoom = 15;
    static constexpr double kOneTeamZoom = 14;
    // How far the card and the panel stand from the map's edges.
    static constexpr int kInset = 16;

    explicit NavigationMapScreen(ProviderScope& scope, QWidget* parent = nullptr);
    ~NavigationMapScreen() override;

    bool isDispatcher() const { return m_dispatcher; }
    MapView* map() const { return m_map; }
    DispatcherLinkStatus* linkStatus() const { return m_link; }
    DispatcherSidePanel* sidePanel() const { return m_panel; }
    const DispatcherMapLayer& markers() const { return *m_layer; }

    // The panel's callbacks: fit the camera to every team's position as of the last build; and
    // choose a team or an alarm, moving the camera to it when it has a place.
    void showAll();
    void selectTeam(const DispatcherTeam& team);
    void selectAlarm(const DispatcherAlarm& alarm);

protected:
    void start() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Follows the signed-in roles: a change of user rebuilds what the screen shows.
    void applyRoles();
    void apply(const DispatcherState& state);
    void placeOverlays();

    ProviderScope& m_scope;
    MapView* m_map;
    std::unique_ptr<DispatcherMapLayer> m_layer;
    DispatcherLinkStatus* m_link;
    DispatcherSidePanel* m_panel;
    bool m_dispatcher = false;
    bool m_listening = false;
    QList<GeoPosition> m_teamPositions;
};

} // namespace zt
