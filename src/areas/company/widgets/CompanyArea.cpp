#include "areas/company/widgets/CompanyArea.h"

#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanyRoutes.h"
#include "areas/company/widgets/CompanyScreen.h"

namespace zt {

AreaRegistration companyArea()
{
    AreaRoute company{.pattern = routes::company,
                      .area = AppArea::company,
                      .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                          // The page is about the current company: opening it starts the load
                          // when nothing has read the company yet.
                          scope.notifier(companyProvider);
                          return new CompanyScreen(scope);
                      }};
    return {.name = QStringLiteral("company"), .routes = {company}};
}

} // namespace zt
