/*
 * Passes the type's name, the kind's text and the message to Failure and keeps the kind.
 */
#include "areas/relay/api/RelayConfigException.h"

#include <utility>

namespace zt {

RelayConfigException::RelayConfigException(RelayConfigFailure kind, QString message)
    : Failure("RelayConfigException", enumText(kind), std::move(message)), m_kind(kind)
{
}

} // namespace zt
