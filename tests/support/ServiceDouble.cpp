/*
 * Sets up a local HTTPS server with demo data and builds console scopes that talk to it. The
 * constructor makes the server, service, secret store and preferences once; start() passes the
 * server's address to startAgainst(), which builds a scope from overridesFor() and loads its token
 * storage, and signIn() then works on such a scope. Scopes share the one secret store and
 * preferences, so what one leaves there the next finds. Failures in these steps end the process
 * through qFatal() instead of being returned.
 */
#include "support/ServiceDouble.h"

#include "support/RefusingPort.h"

#include "api/config/ServiceConfig.h"
#include "api/session/AccountProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/log/AppLogger.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "support/Await.h"

#include <QtNetwork/QTcpServer>

namespace zt::testing {

ServiceDouble::ServiceDouble()
    : m_server(
          std::make_unique<dev::DevServer>(dev::DevPki::forTests().trusted().serverIdentity())),
      m_service(std::make_unique<dev::DemoService>(QByteArrayLiteral("test-signing-key"))),
      m_secrets(std::make_shared<FakeSecretStore>()), m_preferences(PreferenceStore::inMemory())
{
    m_service->withDemoData();
    m_service->install(*m_server);
    if (!m_server->listen())
        qFatal("the service double cannot listen: %s", qPrintable(m_server->errorString()));
}

ServiceDouble::~ServiceDouble() = default;

std::unique_ptr<ProviderScope> ServiceDouble::start(QList<ProviderOverride> more)
{
    return startAgainst(m_server->baseUrl(), std::move(more));
}

QUrl ServiceDouble::refusedAddress()
{
    // Held for the whole run: a port that was only free a moment ago may be another test's
    // server by the time it is tried.
    static const RefusingPort refusing;
    // The port stays 0 unless creating the socket, binding it and reading its name back all
    // succeeded.
    if (refusing.port() == 0)
        qFatal("no loopback port to refuse connections on");
    return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(refusing.port()));
}

void ServiceDouble::signIn(ProviderScope& scope, const QString& login) const
{
    // The password comes from the service's own account record, so accounts added to the service
    // by a test can sign in too.
    const std::optional<dev::DemoService::Account> account = m_service->account(login);
    if (!account)
        qFatal("no demo account %s", qPrintable(login));
    if (!await(scope.notifier(authProvider).signIn(login, account->password, false)))
        qFatal("sign-in of %s on the service double did not finish", qPrintable(login));
}

std::unique_ptr<ProviderScope> ServiceDouble::startAgainst(const QUrl& serviceUrl,
                                                           QList<ProviderOverride> more)
{
    auto scope = std::make_unique<ProviderScope>(overridesFor(serviceUrl) + more);
    if (!await(scope->read(tokenStorageProvider).load()))
        qFatal("the token storage did not load");
    return scope;
}

QList<ProviderOverride> ServiceDouble::overridesFor(const QUrl& serviceUrl) const
{
    auto config = std::make_shared<ServiceConfig>();
    config->serviceUrl = serviceUrl;
    config->commandBasePath = QStringLiteral("embrix-backend/");
    // The same DevPki identity set that gave the server its certificate in the constructor; with
    // another authority the TLS handshake would fail.
    config->trustedCaFile = dev::DevPki::forTests().trusted().caCertificatePath;
    config->connectTimeoutMs = connectTimeoutMs;
    config->receiveTimeoutMs = receiveTimeoutMs;
    return {
        preferenceStoreProvider.overrideWithValue(m_preferences),
        serviceConfigProvider.overrideWithValue(config),
        secretStoreProvider.overrideWithValue(m_secrets),
    };
}

QList<dev::ReceivedRequest> ServiceDouble::requestsTo(const QString& apiPath) const
{
    QList<dev::ReceivedRequest> out;
    for (const auto& request : m_server->received()) {
        // The whole path must match: "a/b" finds "/api/v1/a/b" but not "/api/v1/a/b/c", and a
        // leading slash in apiPath would double the one in the prefix.
        if (request.path == QStringLiteral("/api/v1/") + apiPath)
            out.append(request);
    }
    return out;
}

} // namespace zt::testing
