#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The failure of approving or rejecting a monitoring request:
// "MonitoringRequestException(14): M [server: S]".
class MonitoringRequestException : public Failure
{
public:
    MonitoringRequestException(int code, QString message,
                               std::optional<QString> serverMessage = std::nullopt);

    // The envelope code of the answer, 0 when it had none.
    int code() const { return m_code; }
    // The answer's own "message".
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    bool operator==(const MonitoringRequestException&) const = default;

private:
    int m_code;
    std::optional<QString> m_serverMessage;
};

} // namespace zt
