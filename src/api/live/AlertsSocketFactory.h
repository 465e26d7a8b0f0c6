#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>

#include <memory>

class QWebSocket;

namespace zt {

// Opens the alerts websocket of one session. The socket it returns is already connecting; its
// connected() signal is the readiness, an error or a disconnect before that its failure.
class AlertsSocketFactory
{
public:
    struct Options
    {
        // wss, with the path "/alerts".
        QUrl endpoint;
        // Trusted besides the system's authorities.
        QList<QSslCertificate> extraCaCertificates;
    };

    explicit AlertsSocketFactory(Options options);
    virtual ~AlertsSocketFactory() = default;

    virtual std::unique_ptr<QWebSocket> open(const QString& accessToken,
                                             const QString& companyId) const;

    const Options& options() const { return m_options; }

private:
    Options m_options;
};

} // namespace zt
