#include "console/widgets/AccountMenuCompanies.h"

namespace zt {

// Right after the profile, which the menu's header shows.
const NotifierProvider<AccountMenuCompanies> accountMenuCompaniesProvider{
    "accountMenuCompaniesProvider", SessionScope::signOutOnly(12)};

} // namespace zt
