#include "areas/monitoring/widgets/MonitoringScreen.h"

#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/MonitoringTabKeys.h"
#include "areas/monitoring/widgets/InWorkIncidentsView.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/SleepModeTabPage.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

MonitoringScreen::MonitoringScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_router(scope.read(routerProvider)), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("monitoringScreen"));
    m_column->setContentsMargins(0, 0, 0, 0);
    // The route's tab is chosen before the first page is made, so that a route to another tab
    // never makes the incidents' page only to drop it.
    applyRouteTab();
    showTab(m_scope.read(monitoringTabProvider));
}

void MonitoringScreen::start()
{
    keep(m_scope.listen(monitoringTabProvider,
                        [this](const QString&, const QString& tab) { showTab(tab); }));
    const int routeListener = m_router.subscribe([this] { applyRouteTab(); });
    onRelease([router = &m_router, routeListener] { router->unsubscribe(routeListener); });
}

void MonitoringScreen::applyRouteTab()
{
    // Another section's "tab" is not ours: the screen hears the router until it is gone.
    const Location& location = m_router.state().location;
    if (location.path != routes::monitoring)
        return;
    const std::optional<QString> tab = location.queryValue(QStringLiteral("tab"));
    if (!tab || tab == m_lastRouteTab)
        return;
    // Remembered even when it names no tab: only a new value is acted upon.
    m_lastRouteTab = tab;
    m_scope.notifier(monitoringTabProvider).selectTab(*tab);
}

void MonitoringScreen::showTab(const QString& tab)
{
    const Page page = tab == monitoringtab::incidents ? Page::incidents
                      : tab == monitoringtab::sleep   ? Page::sleep
                                                      : Page::inWork;
    if (page == m_shown)
        return;
    if (m_page) {
        // It may be the page whose own step switched the tab: it goes once that step is done.
        m_page->hide();
        m_page->deleteLater();
    }
    m_shown = page;
    switch (page) {
    case Page::incidents: {
        ProviderScope* scope = &m_scope;
        m_page = new IncidentQueueView(
            m_scope, [scope] { scope->notifier(monitoringTabProvider).set(monitoringtab::active); },
            this);
        break;
    }
    case Page::sleep:
        m_page = new SleepModeTabPage(m_scope, this);
        break;
    default:
        m_page = new InWorkIncidentsView(m_scope, this);
        break;
    }
    m_column->addWidget(m_page);
}

} // namespace zt
