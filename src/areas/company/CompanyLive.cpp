/*
 * Gives the alerts channel the company's id and a load with a callback, both through
 * companyProvider's notifier.
 */
#include "areas/company/CompanyLive.h"

#include "areas/company/CompanyNotifier.h"

namespace zt {

QString alertsCompanyId(ProviderScope& scope)
{
    return scope.notifier(companyProvider).currentCompanyId();
}

void loadCompanyForAlerts(ProviderScope& scope, std::function<void()> done)
{
    // The continuation takes the future itself, so done would run after a failure too.
    scope.notifier(companyProvider).loadCompany().then([done](QFuture<void>) { done(); });
}

} // namespace zt
