#include "console/live/ConsoleAlertsHooks.h"

#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "console/live/AlertsDispatch.h"

namespace zt {

AlertsSocket::Hooks consoleAlertsHooks(ProviderScope& scope)
{
    AlertsSocket::Hooks hooks = sessionAlertsHooks(scope);
    hooks.session = [&scope]() -> std::optional<AlertsSocket::Session> {
        const AuthState& auth = scope.read(authProvider);
        if (!auth.session)
            return std::nullopt;
        return AlertsSocket::Session{auth.session->accessToken,
                                     scope.notifier(companyProvider).currentCompanyId()};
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
