/*
 * Builds the two HTTP clients of the service from one ServiceConfig. Both providers go through
 * serviceClientOptions, which adds the address, default headers and address check to what
 * serviceTransportOptions sets up, then hang their interceptors on the new client. They differ in
 * the base address and in the refresh interceptor, which the command client goes without.
 */
#include "api/ApiClients.h"

#include "api/http/LoggingInterceptor.h"
#include "api/session/AuthHeaderInterceptor.h"
#include "api/session/AuthRefreshInterceptor.h"
#include "app/BuildKind.h"
#include "app/log/AppLogger.h"

#include <QtNetwork/QSslCertificate>

namespace zt {

HttpClientOptions serviceTransportOptions(const ServiceConfig& config)
{
    HttpClientOptions options;
    options.connectTimeoutMs = config.connectTimeoutMs;
    options.receiveTimeoutMs = config.receiveTimeoutMs;
    // An empty path means no extra authorities. A file that yields no certificate is logged, and
    // the options are still returned with the list empty.
    if (!config.trustedCaFile.isEmpty()) {
        options.extraCaCertificates = QSslCertificate::fromPath(config.trustedCaFile);
        if (options.extraCaCertificates.isEmpty())
            appLogger().error(QStringLiteral("No certificate could be read from ") +
                              config.trustedCaFile);
    }
    return options;
}

HttpClientOptions serviceClientOptions(const ServiceConfig& config, const QUrl& baseUrl)
{
    HttpClientOptions options = serviceTransportOptions(config);
    options.baseUrl = baseUrl;
    options.defaultHeaders = serviceDefaultHeaders();
    // A bad address does not stop the client from being built: the problem is logged and travels
    // in the options as the refusal. The check is told whether this is a release build.
    if (const auto problem = config.problem(isReleaseBuild())) {
        appLogger().error(QStringLiteral("Refusing the service address: ") + *problem);
        options.refusal = *problem;
    }
    return options;
}

const Provider<HttpClient> httpClientProvider{
    "httpClientProvider", [](Ref& ref) {
        const ServiceConfig& config = ref.read(serviceConfigProvider);
        auto client = std::make_shared<HttpClient>(serviceClientOptions(config, config.apiBase()));
        ProviderScope& scope = ref.scope();
        client->addInterceptor(std::make_shared<AuthHeaderInterceptor>(scope));
        client->addInterceptor(std::make_shared<LoggingInterceptor>());
        // The interceptor gets the client itself, not the shared pointer: a client owning an
        // interceptor that in turn owned the client would never be freed.
        client->addInterceptor(std::make_shared<AuthRefreshInterceptor>(scope, *client));
        return client;
    }};

const Provider<HttpClient> commandHttpClientProvider{
    "commandHttpClientProvider", [](Ref& ref) {
        const ServiceConfig& config = ref.read(serviceConfigProvider);
        auto client =
            std::make_shared<HttpClient>(serviceClientOptions(config, config.commandBase()));
        client->addInterceptor(std::make_shared<AuthHeaderInterceptor>(ref.scope()));
        client->addInterceptor(std::make_shared<LoggingInterceptor>());
        return client;
    }};

} // namespace zt
