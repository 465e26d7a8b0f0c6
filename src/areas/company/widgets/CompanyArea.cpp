#include "areas/company/widgets/CompanyArea.h"

#include "areas/company/CompanyRoutes.h"
#include "areas/company/widgets/CompanyScreen.h"

namespace zt {

AreaRegistration companyArea()
{
    AreaRoute company{
        .pattern = routes::company,
        .area = AppArea::company,
        .screen = [](ProviderScope&, const RouterState&) -> QWidget* { return new CompanyScreen; }};
    return {.name = QStringLiteral("company"), .routes = {company}};
}

} // namespace zt
