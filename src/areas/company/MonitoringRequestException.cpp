#include "areas/company/MonitoringRequestException.h"

#include "base/OptionalHash.h"

#include <utility>

namespace zt {

MonitoringRequestException::MonitoringRequestException(int code, QString message,
                                                       std::optional<QString> serverMessage)
    : m_code(code), m_message(std::move(message)), m_serverMessage(std::move(serverMessage)),
      m_what(toString().toUtf8())
{
}

QString MonitoringRequestException::toString() const
{
    QString text = QStringLiteral("MonitoringRequestException(") + QString::number(m_code) +
                   QStringLiteral("): ") + m_message;
    if (m_serverMessage)
        text += QStringLiteral(" [server: ") + *m_serverMessage + u']';
    return text;
}

const char* MonitoringRequestException::what() const noexcept
{
    return m_what.constData();
}

bool MonitoringRequestException::operator==(const MonitoringRequestException& other) const
{
    return m_code == other.m_code && m_message == other.m_message &&
           m_serverMessage == other.m_serverMessage;
}

size_t qHash(const MonitoringRequestException& failure, size_t seed)
{
    return qHashMulti(seed, failure.code(), failure.message(),
                      optionalHashKey(failure.serverMessage()));
}

} // namespace zt
