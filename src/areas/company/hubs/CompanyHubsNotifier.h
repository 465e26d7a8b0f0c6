#pragma once

#include "app/state/Provider.h"
#include "areas/company/hubs/CompanyHubListState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The company's hub list, page by page. A session provider: a sign-out or a company switch
// starts it again from its first state, so one company's units never show for another.
//
// A load fetches the status dictionary first while it is empty, then the page asked for. A
// failed load, a refusal of the service included, only clears `loading`: the rows shown stay.
// Of loads that overlap, only the answer of the last one asked is taken, so a slow answer to an
// older filter never replaces the rows of the newer one. The futures never fail.
class CompanyHubsNotifier : public Notifier<CompanyHubListState>
{
public:
    QFuture<void> loadCompanyHubs();
    // 0-based; a negative page asks for the first.
    QFuture<void> setCompanyHubsPage(int page);
    // none lists every unit again.
    QFuture<void> setCompanyHubsMaintenanceFilter(std::optional<bool> underMaintenance);
    QFuture<void> setCompanyHubsSearch(const QString& search);

protected:
    CompanyHubListState build() override;

private:
    quint64 m_lastLoad = 0;
};

extern const NotifierProvider<CompanyHubsNotifier> companyHubsProvider;

} // namespace zt
