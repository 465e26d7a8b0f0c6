/*
 * Describes the support section to the rest of the app: one route that builds the ticket screen,
 * and the navigation link that leads to it. Both use the same path and area, so the link and its
 * page stay matched.
 */
#include "areas/support/widgets/SupportArea.h"

#include "areas/support/SupportRoutes.h"
#include "areas/support/widgets/SupportTicketsScreen.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

AreaRegistration supportArea()
{
    AreaRoute tickets{.pattern = routes::tickets,
                      .area = AppArea::tickets,
                      .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                          // Created without a parent, so whoever calls this has to take ownership.
                          return new SupportTicketsScreen(scope);
                      }};
    return {.name = QStringLiteral("support"),
            .routes = {tickets},
            .link = SectionLink{AppArea::tickets, &ShellTexts::areaTickets,
                                QStringLiteral("contract-green"), routes::tickets}};
}

} // namespace zt
