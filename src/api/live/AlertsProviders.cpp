/*
 * Wires the alerts channel to the rest of the app: the factory takes its endpoint, certificates
 * and time-out from the service config, the hooks reach session, rights and banners through the
 * provider scope, and the socket is built from both. Two listeners then drive the socket: a change
 * of auth state may disconnect it, and a change of locale redraws its banners. Building the socket
 * does not open the channel; that takes a connect call on it.
 */
#include "api/live/AlertsProviders.h"

#include "api/ApiClients.h"
#include "api/access/Roles.h"
#include "api/config/ServiceConfig.h"
#include "api/live/AlertsSocketFactory.h"
#include "api/session/AuthNotifier.h"
#include "app/BuildKind.h"
#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"

namespace zt {

QUrl alertsEndpoint(const ServiceConfig& config)
{
    QUrl endpoint = config.serviceUrl;
    endpoint.setScheme(endpoint.scheme() == u"http" ? QStringLiteral("ws") : QStringLiteral("wss"));
    endpoint.setPath(QStringLiteral("/alerts"));
    endpoint.setQuery(QString());
    endpoint.setFragment(QString());
    return endpoint;
}

const Provider<AlertsSocketFactory> alertsSocketFactoryProvider{
    "alertsSocketFactoryProvider", [](Ref& ref) {
        const ServiceConfig& config = ref.read(serviceConfigProvider);
        AlertsSocketFactory::Options options;
        options.endpoint = alertsEndpoint(config);
        options.extraCaCertificates = serviceTransportOptions(config).extraCaCertificates;
        options.openTimeoutMs = config.connectTimeoutMs;
        // The same rule as the request clients: no plain channel but to loopback.
        if (const auto problem = config.problem(isReleaseBuild())) {
            appLogger().error(QStringLiteral("Refusing the alerts address: ") + *problem);
            // The factory is still built, with the problem in its options; AlertsSocket schedules
            // no reconnect when the factory hands it no socket.
            options.refusal = *problem;
        }
        return std::make_shared<AlertsSocketFactory>(std::move(options));
    }};

std::optional<AlertsSocket::Session> alertsSessionOf(const AuthState& auth)
{
    if (!auth.session)
        return std::nullopt;
    // A personal session belongs to no company, whatever its token last named.
    const QString company =
        auth.session->personal ? QString() : auth.session->companyId.value_or(QString());
    return AlertsSocket::Session{auth.session->accessToken, company};
}

AlertsSocket::Hooks sessionAlertsHooks(ProviderScope& scope)
{
    // The lambdas below hold the scope by reference, so the hooks must not be called once it is
    // gone.
    AlertsSocket::Hooks hooks;
    // Reads the state at each call instead of capturing it, so a reopen after a refresh sends the
    // token then in force. A missing company becomes empty text, which openWithCompany answers
    // with another delayed try.
    hooks.session = [&scope]() -> std::optional<AlertsSocket::Session> {
        const AuthState& auth = scope.read(authProvider);
        if (!auth.session)
            return std::nullopt;
        return AlertsSocket::Session{auth.session->accessToken,
                                     auth.session->companyId.value_or(QString())};
    };
    hooks.refreshSession = [&scope](std::function<void(bool)> done) {
        scope.notifier(authProvider).refreshSessionOnce().then([done](QFuture<QString> refresh) {
            bool refreshed = true;
            try {
                // The future is already finished here, so this does not block; it rethrows the
                // refresh's failure, if there was one.
                refresh.waitForFinished();
            } catch (...) {
                refreshed = false;
            }
            // Called on both outcomes: the reconnect timer reopens after either, the hourly
            // refresh only after true.
            done(refreshed);
        });
    };
    hooks.mayMonitor = [&scope] {
        return canOpenArea(scope.read(authProvider), AppArea::monitoring);
    };
    hooks.banners = &scope.notifier(bannerProvider);
    return hooks;
}

const Provider<AlertsSocket::Hooks> alertsSocketHooksProvider{
    "alertsSocketHooksProvider", [](Ref& ref) {
        return std::make_shared<AlertsSocket::Hooks>(sessionAlertsHooks(ref.scope()));
    }};

const Provider<AlertsSocket> alertsSocketProvider{
    "alertsSocketProvider", [](Ref& ref) {
        auto socket = std::make_shared<AlertsSocket>(ref.read(timeSourceProvider),
                                                     ref.read(alertsSocketFactoryProvider),
                                                     ref.read(alertsSocketHooksProvider));
        // A raw pointer, so that the callbacks do not become owners that keep the socket alive.
        ref.onDispose([socket = socket.get()] { socket->dispose(); });
        ProviderScope& scope = ref.scope();
        // Heard as the session changes, before what belonged to the old one is reset.
        ref.keep(scope.listen(
            authProvider, [socket = socket.get()](const AuthState& before, const AuthState& after) {
                // A new token for the same company leaves the stream open; signing out or moving
                // to another company disconnects it.
                socket->sessionChanged(alertsSessionOf(before), alertsSessionOf(after));
            }));
        ref.keep(scope.listen(localeProvider,
                              [socket = socket.get()](const AppLocale&, const AppLocale&) {
                                  socket->retranslateBanners();
                              }));
        return socket;
    }};

} // namespace zt
