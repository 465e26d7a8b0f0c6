#pragma once

#include "api/config/ServiceConfig.h"
#include "api/http/HttpClient.h"
#include "app/state/Provider.h"

namespace zt {

// The main client of the REST API: bearer header, request log, and the 401 handling.
extern const Provider<HttpClient> httpClientProvider;
// The client of the command back end: bearer header and request log, no refresh.
extern const Provider<HttpClient> commandHttpClientProvider;

// The options every client of the service shares, for one base address.
HttpClientOptions serviceClientOptions(const ServiceConfig& config, const QUrl& baseUrl);
// What every client the console makes shares, whichever host it talks to: time-outs and the
// authorities trusted besides the system's.
HttpClientOptions serviceTransportOptions(const ServiceConfig& config);

} // namespace zt
