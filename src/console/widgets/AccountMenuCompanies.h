#pragma once

#include "app/state/Provider.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One of the user's companies as the account menu lists it: a company, or the user's personal
// space.
struct AccountMenuCompany
{
    QString companyId;
    QString companyName;
    std::optional<QString> companyLogoUrl;
    // The company of the current session.
    bool current = false;
    bool personal = false;

    ZT_VALUE(AccountMenuCompany, companyId, companyName, companyLogoUrl, current, personal);
};

// The companies the account menu offers: the last list that loaded, kept while a new one is
// fetched and when fetching one fails; empty while none has loaded. A company switch keeps it
// until the new company's list is in; the next user never sees it.
class AccountMenuCompanies : public Notifier<QList<AccountMenuCompany>>
{
public:
    // Fetches the list anew; the menu asks each time it opens.
    virtual void refresh() {}

protected:
    QList<AccountMenuCompany> build() override { return {}; }
};

extern const NotifierProvider<AccountMenuCompanies> accountMenuCompaniesProvider;

} // namespace zt
