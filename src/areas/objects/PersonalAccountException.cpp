#include "areas/objects/PersonalAccountException.h"

#include "base/OptionalHash.h"

#include <utility>

namespace zt {

PersonalAccountException::PersonalAccountException(int code, int statusCode, QString message,
                                                   std::optional<QString> serverMessage)
    : m_code(code), m_statusCode(statusCode), m_message(std::move(message)),
      m_serverMessage(std::move(serverMessage)), m_what(toString().toUtf8())
{
}

QString PersonalAccountException::toString() const
{
    QString text = QStringLiteral("PersonalAccountException(") + QString::number(m_statusCode) +
                   u'/' + QString::number(m_code) + QStringLiteral("): ") + m_message;
    if (m_serverMessage)
        text += QStringLiteral(" [server: ") + *m_serverMessage + u']';
    return text;
}

const char* PersonalAccountException::what() const noexcept
{
    return m_what.constData();
}

bool PersonalAccountException::operator==(const PersonalAccountException& other) const
{
    return m_code == other.m_code && m_statusCode == other.m_statusCode &&
           m_message == other.m_message && m_serverMessage == other.m_serverMessage;
}

size_t qHash(const PersonalAccountException& failure, size_t seed)
{
    return qHashMulti(seed, failure.code(), failure.statusCode(), failure.message(),
                      optionalHashKey(failure.serverMessage()));
}

} // namespace zt
