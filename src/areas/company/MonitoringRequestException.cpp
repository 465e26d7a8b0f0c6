/*
 * Builds the failure of a monitoring request from its code and texts.
 */
#include "areas/company/MonitoringRequestException.h"

#include <utility>

namespace zt {

// The base is initialised before the members, so serverMessage is copied there and moved only into
// the member afterwards.
MonitoringRequestException::MonitoringRequestException(int code, QString message,
                                                       std::optional<QString> serverMessage)
    : Failure("MonitoringRequestException", QString::number(code), std::move(message),
              serverMessage),
      m_code(code), m_serverMessage(std::move(serverMessage))
{
}

} // namespace zt
