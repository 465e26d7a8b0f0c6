/*
 * Shows a map with overlays and keeps it in step with the signed-in roles and the dispatcher's
 * state. The constructor builds the widgets, and start begins listening to the roles. applyRoles
 * then either strips the screen to the map and card or connects it to the dispatcher's notifier,
 * whose states reach the markers, card and panel through apply. The panel's actions go back to
 * that notifier or move the camera. m_dispatcher decides which half is live, so it is set before
 * each applyRoles that follows a change.
 */
#include "areas/dispatch/widgets/NavigationMapScreen.h"

#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/dispatch/DispatcherMarkers.h"
#include "areas/dispatch/DispatcherNotifier.h"
#include "areas/dispatch/LocationOnline.h"
#include "areas/dispatch/ResponseTeamUser.h"
#include "areas/dispatch/texts/DispatcherMapTexts.h"
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"
#include "areas/dispatch/widgets/DispatcherMapLayer.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"

#include <QtCore/QTimer>

namespace zt {

namespace {

// The desktop asks for a 24-hour clock when its own short time has no AM/PM.
bool desktopUsesTwentyFourHours()
{
    // Qt writes the AM/PM mark as AP in a format: "h:mm AP" has an A and means 12 hours, "HH:mm"
    // has none and means 24.
    return !QLocale::system().timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
}

} // namespace

NavigationMapScreen::NavigationMapScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("navigationMapScreen"));
    m_map = new MapView(scope.read(tileLoaderProvider), this);
    m_map->moveMapCamera(kStart, kStartZoom);
    // The layer holds a reference to the map, so the map is made first.
    m_layer = std::make_unique<DispatcherMapLayer>(*m_map);
    m_link = new DispatcherLinkStatus(this);
    DispatcherPanelActions actions{
        .refresh = [this] { m_scope.notifier(dispatcherProvider).refreshDispatcherData(); },
        .showAll = [this] { showAll(); },
        .setMapTab =
            [this](DispatcherMapTab tab) { m_scope.notifier(dispatcherProvider).setMapTab(tab); },
        .setGbrTab =
            [this](DispatcherGbrTab tab) { m_scope.notifier(dispatcherProvider).setGbrTab(tab); },
        .selectTeam = [this](const DispatcherTeam& team) { selectTeam(team); },
        .selectAlarm = [this](const DispatcherAlarm& alarm) { selectAlarm(alarm); },
        .refreshQueue = [this] { m_scope.notifier(dispatcherProvider).loadAlarmQueue(); },
        .autoAssign = [this] { m_scope.notifier(dispatcherProvider).autoAssignAlarm(); }};
    m_panel = new DispatcherSidePanel(scope.read(timeSourceProvider), std::move(actions), this);
    m_dispatcher = !isResponseTeamOnly(scope.read(authProvider));
    applyRoles();
}

// Defined here because the header only declares DispatcherMapLayer, and the unique_ptr needs the
// full type to delete it.
NavigationMapScreen::~NavigationMapScreen() = default;

void NavigationMapScreen::start()
{
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState& next) {
        const bool dispatcher = !isResponseTeamOnly(next);
        // Only a switch between dispatcher and response team matters; other changes of the
        // signed-in state leave the screen alone.
        if (dispatcher == m_dispatcher)
            return;
        m_dispatcher = dispatcher;
        applyRoles();
    }));
    // The constructor's call came before the start and so stopped short of the notifier for a
    // dispatcher; this one goes through.
    applyRoles();
}

void NavigationMapScreen::applyRoles()
{
    m_panel->setVisible(m_dispatcher);
    if (!m_dispatcher) {
        // A response team sees the map and its own card only: the notifier is not read.
        m_layer->show({});
        m_teamPositions.clear();
        m_link->setLink(DispatcherMapTexts::responseTeamNavigation(), false, WsStatus::disconnected,
                        0);
        placeOverlays();
        return;
    }
    if (!isStarted())
        return;
    // The subscription is made once and survives a switch to response team and back. A second one
    // would run apply twice for each change.
    if (!m_listening) {
        m_listening = true;
        keep(m_scope.listen(dispatcherProvider,
                            [this](const DispatcherState&, const DispatcherState& next) {
                                // The listener stays while a response team is signed in, so the
                                // role is checked on each state.
                                if (m_dispatcher)
                                    apply(next);
                            }));
    }
    // Never inside the build: the notifier starts once the screen has had its first frame, and
    // again when another user becomes a dispatcher here. Opening the map again starts it again,
    // which does nothing while its socket is open.
    QTimer::singleShot(0, this, whileShown([this] {
                           // The role may change between posting this call and running it, so it
                           // is checked again.
                           if (m_dispatcher)
                               m_scope.notifier(dispatcherProvider).startDispatcher();
                       }));
    // The listener reports changes, so the state already there is shown now.
    apply(m_scope.read(dispatcherProvider));
}

void NavigationMapScreen::apply(const DispatcherState& state)
{
    // One reading of the time serves the markers, the online count and the panel, so they cannot
    // disagree about who is online.
    const qint64 now = m_scope.read(timeSourceProvider).nowMs();
    m_layer->show(dispatcherMarkers(state, now));
    m_teamPositions.clear();
    m_teamPositions.reserve(state.locations.size());
    // Positions are kept whatever their age, so showAll also takes in teams that are offline.
    for (const TeamLocation& location : state.locations)
        m_teamPositions.append({location.latitude, location.longitude});
    m_link->setLink(DispatcherMapTexts::dispatcherMap(), true, state.linkStatus,
                    countOnlineLocations(state.locations, now));
    m_panel->showState(state, now, {m_scope.read(localeProvider), desktopUsesTwentyFourHours()});
    // A new title or count can change the card's size, so the overlays are placed again.
    placeOverlays();
}

// With no position the camera stays where it is. A single point has no extent to fit, so it gets a
// fixed zoom.
void NavigationMapScreen::showAll()
{
    if (m_teamPositions.isEmpty())
        return;
    if (m_teamPositions.size() == 1) {
        m_map->moveMapCamera(m_teamPositions.first(), kOneTeamZoom);
        return;
    }
    // Every position 64 px inside the edges, at zoom 16 at most: the map's own fit.
    m_map->fitCameraToPoints(m_teamPositions);
}

void NavigationMapScreen::selectTeam(const DispatcherTeam& team)
{
    m_scope.notifier(dispatcherProvider).selectTeam(team.userId);
    // A team without a position is still selected, but the camera stays.
    if (team.location)
        m_map->moveMapCamera({team.location->latitude, team.location->longitude}, kChosenZoom);
}

void NavigationMapScreen::selectAlarm(const DispatcherAlarm& alarm)
{
    m_scope.notifier(dispatcherProvider).selectAlarm(alarm.id);
    // Both coordinates must be present. The test asks whether a value is held, so a coordinate of
    // 0 still counts as a place.
    if (alarm.alarmLat && alarm.alarmLon)
        m_map->moveMapCamera({*alarm.alarmLat, *alarm.alarmLon}, kChosenZoom);
}

void NavigationMapScreen::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    placeOverlays();
}

// Places the children by hand, since they overlap and no layout holds them. In a 1200 by 800
// screen the panel stands at x = 1200 - 16 - 340 = 844 and is 768 high; below a height of 32 it is
// clamped to 0. A hidden panel is left alone and placed when a dispatcher's state is next applied.
void NavigationMapScreen::placeOverlays()
{
    m_map->setGeometry(rect());
    m_link->adjustSize();
    m_link->move(kInset, kInset);
    m_link->raise();
    if (m_dispatcher) {
        m_panel->setGeometry(width() - kInset - DispatcherSidePanel::kWidth, kInset,
                             DispatcherSidePanel::kWidth, std::max(0, height() - 2 * kInset));
        // Above the card and the map.
        m_panel->raise();
    }
}

} // namespace zt
