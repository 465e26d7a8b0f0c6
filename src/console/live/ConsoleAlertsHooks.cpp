/*
 * Starts from the session's own hooks, then wraps or sets those that need the console's areas. The
 * lambdas hold the scope and the table by reference, so both must outlive the hooks.
 */
#include "console/live/ConsoleAlertsHooks.h"

#include "api/live/AlertsProviders.h"
#include "areas/company/CompanyLive.h"
#include "areas/devices/DevicesLive.h"
#include "areas/monitoring/MonitoringLive.h"

namespace zt {

AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope, const AlertsDispatch& table)
{
    AlertsSocket::Hooks hooks = sessionAlertsHooks(scope);
    // The session's token with the company of the company state, not the one its token names.
    hooks.session = [&scope, sessionOnly = hooks.session]() {
        // sessionOnly is a copy of the hook this assignment replaces. The company is looked up
        // again at each call, and only when there is a session to put it in.
        std::optional<AlertsSocket::Session> session = sessionOnly();
        if (session)
            session->companyId = alertsCompanyId(scope);
        return session;
    };
    hooks.loadCompany = [&scope](std::function<void()> done) {
        loadCompanyForAlerts(scope, std::move(done));
    };
    hooks.dispatch = [&scope, &table](const QJsonObject& message, const QString& key) {
        table.dispatch(scope, message, key);
    };
    hooks.objectsSubscriptionLost = [&scope] { objectsSubscriptionLost(scope); };
    hooks.stopAlarm = [&scope] { silenceAlarmAfterDisconnect(scope); };
    return hooks;
}

ProviderOverride consoleAlertsHooksOverride(const AlertsDispatch& table)
{
    // The scope is taken from the ref when the provider is built; only the table is bound now.
    return alertsSocketHooksProvider.overrideWith([&table](Ref& ref) {
        return std::make_shared<AlertsSocket::Hooks>(consoleAlertsHooks(ref.scope(), table));
    });
}

} // namespace zt
