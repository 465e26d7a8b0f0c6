#pragma once

#include "api/session/AuthState.h"

#include <QtCore/QList>

namespace zt {

// The rows of the account menu, in the order the menu shows them.
enum class AccountMenuEntry
{
    header,
    companies,
    createCompany,
    company,
    relay,
    profileSettings,
    alarmVolume,
    language,
    zoom,
    fitWindow,
    deviceNotifications,
    rule,
    signOut,
    version,
};

// What the menu holds for this session: the companies only with two options or more, the
// company section, the forwarding page and the alarm volume only for the roles that may open
// company, integration and monitoring.
QList<AccountMenuEntry> accountMenuEntries(const AuthState& auth, qsizetype companyOptions);

} // namespace zt
