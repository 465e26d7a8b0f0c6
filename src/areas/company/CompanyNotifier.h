#pragma once

#include "app/state/Provider.h"
#include "areas/company/CompanyState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class CompanyProfileFields;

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
    // Sends the profile fields for the loaded company, then reloads it. False without a loaded
    // company (nothing is sent) and when the service refuses or the request fails (nothing is
    // reloaded); never fails itself.
    QFuture<bool> updateCompany(const CompanyProfileFields& fields);
    // Uploads the file as the company's logo, then reloads the company. False when the upload
    // is refused or fails (nothing is reloaded); never fails itself.
    QFuture<bool> uploadLogo(const QString& filePath);

    // The id of the loaded company; empty while none is loaded.
    QString currentCompanyId() const;

protected:
    CompanyState build() override;

private:
    // After a write: false when it failed, else true once the reload that follows has ended.
    QFuture<bool> reloadAfter(QFuture<void> write, const QString& what);
};

// Reset on sign-out and on a company switch, after the user's profile and the list of the
// user's companies, before the privileges.
extern const NotifierProvider<CompanyNotifier> companyProvider;

// The id of the current company that company-scoped requests go out for; "" while none is
// loaded.
QString readCurrentCompanyId(Ref& ref);

} // namespace zt
