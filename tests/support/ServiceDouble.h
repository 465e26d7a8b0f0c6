#pragma once

#include "app/prefs/PreferenceStore.h"
#include "app/state/Provider.h"
#include "devserver/DemoService.h"
#include "devserver/DevPki.h"
#include "devserver/DevServer.h"
#include "support/FakeSecretStore.h"
#include "support/LogRecorder.h"

#include <memory>

namespace zt::testing {

// The local service double over HTTPS on loopback with the demo accounts, and a root scope of
// the console that talks to it: its own authority trusted through the configuration, protected
// storage faked, preferences in memory. Time-outs are short so that failures show in
// milliseconds.
class ServiceDouble
{
public:
    static constexpr int connectTimeoutMs = 1500;
    static constexpr int receiveTimeoutMs = 1500;

    ServiceDouble();
    ~ServiceDouble();

    dev::DevServer& server() { return *m_server; }
    dev::DemoService& service() { return *m_service; }
    FakeSecretStore& secrets() { return *m_secrets; }
    const std::shared_ptr<PreferenceStore>& preferences() const { return m_preferences; }

    // A new root scope, as a fresh start of the console: the token storage already loaded.
    // The secret store and the preferences carry over between scopes, as they do across runs.
    std::unique_ptr<ProviderScope> start(QList<ProviderOverride> more = {});
    // The scope's service address, pointed elsewhere (a closed port, another server).
    std::unique_ptr<ProviderScope> startAgainst(const QUrl& serviceUrl,
                                                QList<ProviderOverride> more = {});

    // Signs the demo account in on the scope with its own password; a sign-in that does not
    // finish ends the test run, since nothing after it could mean anything.
    void signIn(ProviderScope& scope, const QString& login) const;

    // What start() puts in place, for a test that builds its scope and loads it itself.
    QList<ProviderOverride> overridesFor(const QUrl& serviceUrl) const;
    QUrl address() const { return m_server->baseUrl(); }

    // A loopback address where nothing listens: every request to it is refused at once.
    static QUrl refusedAddress();

    // Requests the double received on a path below "/api/v1/".
    QList<dev::ReceivedRequest> requestsTo(const QString& apiPath) const;

private:
    std::unique_ptr<dev::DevServer> m_server;
    std::unique_ptr<dev::DemoService> m_service;
    std::shared_ptr<FakeSecretStore> m_secrets;
    std::shared_ptr<PreferenceStore> m_preferences;
};

} // namespace zt::testing
