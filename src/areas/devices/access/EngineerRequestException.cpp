/*
 * Hands the status to Failure as text, 403 as "403", and keeps the number for status().
 */
#include "areas/devices/access/EngineerRequestException.h"

#include <utility>

namespace zt {

EngineerRequestException::EngineerRequestException(int status, QString message)
    : Failure("EngineerRequestException", QString::number(status), std::move(message)),
      m_status(status)
{
}

} // namespace zt
