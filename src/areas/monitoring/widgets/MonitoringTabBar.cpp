#include "areas/monitoring/widgets/MonitoringTabBar.h"

#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/MonitoringTabKeys.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/monitoring/texts/MonitoringTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/TabCountBadge.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>

namespace zt {

void selectMonitoringTab(ProviderScope& scope, const QString& key)
{
    scope.notifier(monitoringTabProvider).set(key);
    scope.read(routerProvider)
        .go(Location::make(routes::monitoring, {{QStringLiteral("tab"), key}}).toString());
}

std::optional<QString> highlightedMonitoringTab(const Location& location, const QString& currentTab)
{
    if (location.path != routes::monitoring)
        return std::nullopt;
    // A route's tab reaches the tab that shows as soon as the screen acts on it; a tab chosen
    // since by other means (a single take opens the in-work page) then shows instead, and the
    // route's tab is stale.
    const std::optional<QString> routeTab = location.queryValue(QStringLiteral("tab"));
    const bool namesATab = routeTab == monitoringtab::incidents ||
                           routeTab == monitoringtab::active || routeTab == monitoringtab::sleep;
    if (routeTab && !namesATab)
        return routeTab;
    return currentTab;
}

MonitoringTabBar::MonitoringTabBar(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_router(scope.read(routerProvider)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("monitoringTabBar"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    refresh();
}

void MonitoringTabBar::start()
{
    // The queue changes with every incident; the bar is built anew only when what it shows does.
    keep(m_scope.listen(incidentQueueProvider, [this](const IncidentQueueState&,
                                                      const IncidentQueueState&) { refresh(); }));
    keep(m_scope.listen(monitoringTabProvider,
                        [this](const QString&, const QString&) { refresh(); }));
    // The sleep list reloads every ten seconds; only a change of its count reaches the bar.
    keep(m_scope.listen(sleepingObjectsProvider, [this](const SleepingObjectsState& before,
                                                        const SleepingObjectsState& next) {
        if (before.count != next.count)
            refresh();
    }));
    const int routeListener = m_router.subscribe([this] { refresh(); });
    onRelease([router = &m_router, routeListener] { router->unsubscribe(routeListener); });
    // On the next turn: the accent also changes while the shell around the bar is being taken
    // down (its session ends the accent), when no widget may be made; a bar gone by then is
    // not called.
    const int accentListener = AlarmAccent::subscribe(
        [this](bool) { QTimer::singleShot(0, this, [this] { refresh(); }); });
    onRelease([accentListener] { AlarmAccent::unsubscribe(accentListener); });
    refresh();
}

MonitoringTabBar::Shown MonitoringTabBar::current() const
{
    const IncidentCounts& counts = m_scope.read(incidentQueueProvider).counts;
    return {.newCount = counts.newCount,
            .inWork = counts.inWork,
            .sleeping = m_scope.read(sleepingObjectsProvider).count,
            .highlighted = highlightedMonitoringTab(m_router.state().location,
                                                    m_scope.read(monitoringTabProvider))};
}

void MonitoringTabBar::refresh()
{
    const Shown next = current();
    const bool accent = AlarmAccent::isSet();
    if (m_shown && *m_shown == next && accent == m_accent)
        return;
    m_shown = next;
    m_accent = accent;
    m_highlighted = next.highlighted;
    for (TabCountBadge* badge : std::exchange(m_badges, {})) {
        badge->hide();
        badge->deleteLater();
    }
    struct Tab
    {
        const QString& key;
        const Text& label;
        std::optional<int> count;
        quint32 colour;
    };
    const Tab tabs[] = {
        {monitoringtab::incidents, MonitoringTexts::tabIncidents, next.newCount, accentColour()},
        {monitoringtab::active, MonitoringTexts::tabInWork, next.inWork, palette::badgeOrange},
        {monitoringtab::sleep, MonitoringTexts::tabSleep, next.sleeping, palette::badgeOrange},
    };
    ProviderScope* scope = &m_scope;
    for (const Tab& tab : tabs) {
        auto* badge = new TabCountBadge(
            tab.label(), tab.count, QColor::fromRgba(tab.colour), next.highlighted == tab.key,
            [scope, key = tab.key] { selectMonitoringTab(*scope, key); }, this);
        m_row->addWidget(badge);
        m_badges.append(badge);
    }
}

} // namespace zt
