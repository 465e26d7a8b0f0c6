#pragma once

#include "app/state/Provider.h"
#include "areas/company/CompanyState.h"

#include <QtCore/QFuture>

namespace zt {

// The signed-in user's current company. It starts with no details and loading set, and begins
// its first load on the next turn of the event loop, so whatever reads it first (the alerts
// channel, the company page) starts the load without waiting on it.
class CompanyNotifier : public Notifier<CompanyState>
{
public:
    // Loads the public profile of the current company. On failure the details from before stay
    // and the error says so. The future never fails, so callers may await it bare; two loads
    // that overlap each store what they got, the last to finish winning.
    QFuture<void> loadCompany();

    // The id of the loaded company; empty while none is loaded.
    QString currentCompanyId() const;

protected:
    CompanyState build() override;
};

// Reset on sign-out and on a company switch, after the user's profile and the list of the
// user's companies, before the privileges.
extern const NotifierProvider<CompanyNotifier> companyProvider;

// The id of the current company that company-scoped requests go out for; "" while none is
// loaded.
QString readCurrentCompanyId(Ref& ref);

} // namespace zt
