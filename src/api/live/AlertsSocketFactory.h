#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>

#include <memory>
#include <optional>

class QWebSocket;

namespace zt {

// Opens the alerts websocket of one session. The socket it returns is already connecting; its
// connected() signal is the readiness, an error or a disconnect before that its failure.
class AlertsSocketFactory
{
public:
    // Far above any message of the service (a few kilobytes): a longer message or frame is
    // refused by the socket, which closes the stream with 1009, and the channel reopens.
    static constexpr qint64 maxMessageBytes = 4 * 1024 * 1024;

    struct Options
    {
        // wss, with the path "/alerts".
        QUrl endpoint;
        // Trusted besides the system's authorities.
        QList<QSslCertificate> extraCaCertificates;
        // Set when the address must not be used: nothing is opened, now or later.
        std::optional<QString> refusal;
        // An open that is not ready by then has failed: neither the TLS handshake nor the
        // upgrade has a deadline of its own, and a service that never answers would otherwise
        // hold the channel closed for good.
        int openTimeoutMs = 15000;
    };

    explicit AlertsSocketFactory(Options options);
    virtual ~AlertsSocketFactory() = default;

    // None when the address is refused.
    virtual std::unique_ptr<QWebSocket> open(const QString& accessToken,
                                             const QString& companyId) const;
    // Another channel of the same service at the given address (built on the endpoint's
    // scheme, host and port): the same message size limit, the same trusted authorities, and
    // none when the service's address is refused. Already connecting.
    std::unique_ptr<QWebSocket> openAt(const QUrl& address) const;

    const Options& options() const { return m_options; }

private:
    Options m_options;
};

} // namespace zt
