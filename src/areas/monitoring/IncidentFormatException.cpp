/*
 * Hands the key to Failure before moving it into m_key, because bases are initialised first.
 */
#include "areas/monitoring/IncidentFormatException.h"

#include <utility>

namespace zt {

IncidentFormatException::IncidentFormatException(QString key)
    : Failure("IncidentFormatException", key, QString()), m_key(std::move(key))
{
}

} // namespace zt
