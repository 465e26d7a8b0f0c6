#include "console/live/ConsoleAlertsHooks.h"

#include "api/live/AlertsProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "console/live/AlertsDispatch.h"

namespace zt {

AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope)
{
    AlertsSocket::Hooks hooks = sessionAlertsHooks(scope);
    // The session's token with the company of the company state, not the one its token names.
    hooks.session = [&scope, sessionOnly = hooks.session]() {
        std::optional<AlertsSocket::Session> session = sessionOnly();
        if (session)
            session->companyId = scope.notifier(companyProvider).currentCompanyId();
        return session;
    };
    hooks.loadCompany = [&scope](std::function<void()> done) {
        scope.notifier(companyProvider).loadCompany().then([done](QFuture<void>) { done(); });
    };
    hooks.dispatch = [&scope](const QJsonObject& message, const QString& key) {
        dispatchAlertsMessage(scope, message, key);
    };
    hooks.objectsSubscriptionLost = [&scope] {
        scope.notifier(objectsSubscriptionProvider).set(false);
    };
    hooks.stopAlarm = [&scope] { stopAlarmSound(scope); };
    return hooks;
}

ProviderOverride consoleAlertsHooksOverride()
{
    return alertsSocketHooksProvider.overrideWith([](Ref& ref) {
        return std::make_shared<AlertsSocket::Hooks>(consoleAlertsHooks(ref.scope()));
    });
}

} // namespace zt
