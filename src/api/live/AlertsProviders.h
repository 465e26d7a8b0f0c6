#pragma once

#include "api/live/AlertsSocket.h"
#include "app/state/Provider.h"

namespace zt {

struct AuthState;
struct ServiceConfig;

// The alerts endpoint of the service: its host with "wss" ("ws" for a plain loopback double)
// and the path "/alerts".
QUrl alertsEndpoint(const ServiceConfig& config);

extern const Provider<AlertsSocketFactory> alertsSocketFactoryProvider;

// What the channel asks of the rest of the console. The default serves the session, its
// refresh, the monitoring right and the banners, with the company named by the session's token;
// the console puts its full set in place (the company state, the dispatcher, the objects flag,
// the alarm).
extern const Provider<AlertsSocket::Hooks> alertsSocketHooksProvider;
AlertsSocket::Hooks sessionAlertsHooks(ProviderScope& scope);
// The session and company that a signed-in state opens a stream for; none when signed out.
std::optional<AlertsSocket::Session> alertsSessionOf(const AuthState& auth);

// One channel for the life of the root scope; its end closes the channel and stops the alarm.
extern const Provider<AlertsSocket> alertsSocketProvider;

} // namespace zt
