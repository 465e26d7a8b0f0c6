#pragma once

#include "api/AppPrivilege.h"
#include "app/state/Provider.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// What the service grants in the current company.
struct PrivilegesState
{
    // Authority codes, trimmed and upper-cased.
    QSet<QString> privileges;
    // Until the first load every check passes: the service checks every call anyway.
    bool loaded = false;
    bool companyScoped = true;
    bool readonlyOperator = false;

    ZT_VALUE(PrivilegesState, privileges, loaded, companyScoped, readonlyOperator);
};

struct FetchedPrivileges
{
    QSet<QString> privileges;
    bool companyScoped = true;
};

class PrivilegesApi
{
public:
    explicit PrivilegesApi(HttpClient& client);
    // GET "privileges/me". Any answer below 500 counts: one without a "data" object grants
    // nothing. Failures of the client go to the caller.
    QFuture<FetchedPrivileges> fetchMyPrivileges();

private:
    HttpClient& m_client;
};

extern const Provider<PrivilegesApi> privilegesApiProvider;

// Reloads whenever the session's access token changes (sign-in, refresh, switch, sign-out).
class PrivilegesNotifier : public Notifier<PrivilegesState>
{
public:
    QFuture<void> reloadPrivileges();

protected:
    PrivilegesState build() override;
};

extern const NotifierProvider<PrivilegesNotifier> privilegesProvider;

bool hasPrivilege(const PrivilegesState& state, AppPrivilege privilege);
QString privilegeTitle(AppPrivilege privilege);
// "Access denied: the «Arming» privilege is required." in the current language.
QString privilegeDeniedText(AppPrivilege privilege);

} // namespace zt
