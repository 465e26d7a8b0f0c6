#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace zt {

// The failure of approving or rejecting a monitoring request.
class MonitoringRequestException : public std::exception
{
public:
    MonitoringRequestException(int code, QString message,
                               std::optional<QString> serverMessage = std::nullopt);

    // The envelope code of the answer, 0 when it had none.
    int code() const { return m_code; }
    const QString& message() const { return m_message; }
    // The answer's own "message".
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    // "MonitoringRequestException(14): M [server: S]".
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const MonitoringRequestException& other) const;

private:
    int m_code;
    QString m_message;
    std::optional<QString> m_serverMessage;
    // what() must hand out a pointer that outlives the call.
    QByteArray m_what;
};

size_t qHash(const MonitoringRequestException& failure, size_t seed = 0);

} // namespace zt
