#include "api/ApiException.h"

#include "base/OptionalHash.h"

#include <utility>

namespace zt {

ApiException::ApiException(int statusCode, QString message, std::optional<int> code,
                           std::optional<QString> serverMessage)
    : m_statusCode(statusCode), m_message(std::move(message)), m_code(code),
      m_serverMessage(std::move(serverMessage)), m_what(toString().toUtf8())
{
}

QString ApiException::toString() const
{
    QString text = QStringLiteral("ApiException(") + QString::number(m_statusCode) + u'/' +
                   (m_code ? QString::number(*m_code) : QStringLiteral("-")) +
                   QStringLiteral("): ") + m_message;
    if (m_serverMessage)
        text += QStringLiteral(" [server: ") + *m_serverMessage + u']';
    return text;
}

const char* ApiException::what() const noexcept
{
    return m_what.constData();
}

bool ApiException::operator==(const ApiException& other) const
{
    return m_statusCode == other.m_statusCode && m_message == other.m_message &&
           m_code == other.m_code && m_serverMessage == other.m_serverMessage;
}

size_t qHash(const ApiException& failure, size_t seed)
{
    return qHashMulti(seed, failure.statusCode(), failure.message(),
                      optionalHashKey(failure.code()), optionalHashKey(failure.serverMessage()));
}

} // namespace zt
