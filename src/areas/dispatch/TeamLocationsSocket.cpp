/*
 * Opens team-locations sockets through the alerts channel's socket factory. The opener builds the
 * address from the factory's endpoint and the token, asks the factory for a socket there, and
 * wraps it in a link that the caller owns. The provider at the end supplies the factory and the
 * time source.
 */
#include "areas/dispatch/TeamLocationsSocket.h"

#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocketFactory.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/dispatch/TeamLocationsAddress.h"
#include "areas/dispatch/TeamLocationsOpenFailure.h"
#include "areas/dispatch/WebSocketTeamLocationsLink.h"

#include <QtWebSockets/QWebSocket>

namespace zt {

namespace {

class WebSocketTeamLocationsOpener : public TeamLocationsSocketOpener
{
public:
    // Both arguments are kept as references, so they must outlive the opener.
    WebSocketTeamLocationsOpener(const AlertsSocketFactory& factory, TimeSource& time)
        : m_factory(factory), m_time(time)
    {
    }

    std::unique_ptr<TeamLocationsLink> open(const QString& accessToken) override
    {
        const AlertsSocketFactory::Options& options = m_factory.options();
        std::unique_ptr<QWebSocket> socket =
            m_factory.openAt(teamLocationsAddress(options.endpoint, accessToken));
        // No socket means that the address was refused; the factory's refusal text, or an empty
        // one, becomes the reason.
        if (!socket)
            throw TeamLocationsOpenFailure(options.refusal.value_or(QString()));
        // The link takes over the socket, together with the time source and the limit for opening.
        return std::make_unique<WebSocketTeamLocationsLink>(std::move(socket), m_time,
                                                            options.openTimeoutMs);
    }

private:
    const AlertsSocketFactory& m_factory;
    TimeSource& m_time;
};

} // namespace

const Provider<TeamLocationsSocketOpener> teamLocationsSocketOpenerProvider{
    "teamLocationsSocketOpenerProvider", [](Ref& ref) {
        return std::make_shared<WebSocketTeamLocationsOpener>(ref.read(alertsSocketFactoryProvider),
                                                              ref.read(timeSourceProvider));
    }};

} // namespace zt
