/*
 * Builds websockets for the alerts service and starts connecting them; a refusal in the options
 * makes it hand out null instead. The session's channel only works out its address here and shares
 * the rest of the set-up with channels at other addresses.
 */
#include "api/live/AlertsSocketFactory.h"

#include "api/live/AlertsAddress.h"

#include <QtNetwork/QSslConfiguration>
#include <QtWebSockets/QWebSocket>

namespace zt {

AlertsSocketFactory::AlertsSocketFactory(Options options) : m_options(std::move(options)) {}

std::unique_ptr<QWebSocket> AlertsSocketFactory::open(const QString& accessToken,
                                                      const QString& companyId) const
{
    return openAt(alertsAddress(m_options.endpoint, accessToken, companyId));
}

std::unique_ptr<QWebSocket> AlertsSocketFactory::openAt(const QUrl& address) const
{
    if (m_options.refusal)
        return nullptr;
    auto socket = std::make_unique<QWebSocket>();
    // The limits, and the certificates below, are set before open(), because the connection starts
    // with whatever the socket holds at that moment.
    socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    if (!m_options.extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_options.extraCaCertificates);
        socket->setSslConfiguration(ssl);
    }
    socket->open(address);
    return socket;
}

} // namespace zt
