/*
 * Composes the status and code part of the failure text, so status 0 without a code gives "0/-".
 */
#include "api/ApiException.h"

#include <utility>

namespace zt {

// The base is initialised before the members, so serverMessage is copied there and moved only
// afterwards; moving it first would leave m_serverMessage with an emptied text.
ApiException::ApiException(int statusCode, QString message, std::optional<int> code,
                           std::optional<QString> serverMessage)
    : Failure("ApiException",
              QString::number(statusCode) + u'/' +
                  (code ? QString::number(*code) : QStringLiteral("-")),
              std::move(message), serverMessage),
      m_statusCode(statusCode), m_code(code), m_serverMessage(std::move(serverMessage))
{
}

} // namespace zt
