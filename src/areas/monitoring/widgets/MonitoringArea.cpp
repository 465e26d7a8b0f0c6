/*
 * Assembles the registration that describes the monitoring section: its routes, navigation link,
 * live handlers and tabs. The screen and the tab bar are given as callbacks, so no widget is made
 * until one of them is called with a scope.
 */
#include "areas/monitoring/widgets/MonitoringArea.h"

#include "areas/monitoring/MonitoringLive.h"

#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/MonitoringTabBar.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

AreaRegistration monitoringArea()
{
    AreaRoute monitoring{.pattern = routes::monitoring,
                         .area = AppArea::monitoring,
                         .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                             // The route state goes unused, since MonitoringScreen reads the "tab"
                             // from the router itself.
                             return new MonitoringScreen(scope);
                         }};
    // This route has no screen: its redirect ignores the location it is given, so a query there is
    // not carried over.
    AreaRoute hubTemplates{
        .pattern = routes::hubTemplates,
        .area = AppArea::monitoring,
        .redirect = [](const Location&) { return std::optional(routes::monitoring); }};
    return {.name = QStringLiteral("monitoring"),
            .routes = {monitoring, hubTemplates},
            .link = SectionLink{AppArea::monitoring, &ShellTexts::areaMonitoring,
                                QStringLiteral("monitoring"), routes::monitoring},
            .live = monitoringLiveHandlers(),
            .sectionTabs = [](ProviderScope& scope) -> QWidget* {
                return new MonitoringTabBar(scope);
            }};
}

} // namespace zt
