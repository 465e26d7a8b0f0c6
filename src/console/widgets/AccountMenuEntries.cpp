#include "console/widgets/AccountMenuEntries.h"

#include "api/access/Roles.h"

namespace zt {

QList<AccountMenuEntry> accountMenuEntries(const AuthState& auth, qsizetype companyOptions)
{
    using E = AccountMenuEntry;
    QList<E> entries{E::header};
    // One company has nothing to switch to.
    if (companyOptions >= 2)
        entries << E::companies;
    entries << E::createCompany;
    if (canOpenArea(auth, AppArea::company))
        entries << E::company;
    // The forwarding page has no item in the bar, and the company administration no section
    // that leads to it yet: this is the way there.
    if (canOpenArea(auth, AppArea::relay))
        entries << E::relay;
    entries << E::profileSettings;
    if (canOpenArea(auth, AppArea::monitoring))
        entries << E::alarmVolume;
    entries << E::language << E::zoom << E::fitWindow << E::deviceNotifications << E::rule
            << E::signOut << E::version;
    return entries;
}

} // namespace zt
