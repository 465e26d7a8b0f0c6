/*
 * Turns the status, code and messages of a refused answer into the base Failure's text.
 */
#include "areas/objects/PersonalAccountException.h"

#include <utility>

namespace zt {

// The base is initialised first, so it must copy serverMessage; the member may then move it.
PersonalAccountException::PersonalAccountException(int code, int statusCode, QString message,
                                                   std::optional<QString> serverMessage)
    : Failure("PersonalAccountException",
              QString::number(statusCode) + u'/' + QString::number(code), std::move(message),
              serverMessage),
      m_code(code), m_statusCode(statusCode), m_serverMessage(std::move(serverMessage))
{
}

} // namespace zt
