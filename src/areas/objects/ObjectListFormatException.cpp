/*
 * Builds the list failure, passing the key to the base before moving it into the member.
 */
#include "areas/objects/ObjectListFormatException.h"

#include <utility>

namespace zt {

ObjectListFormatException::ObjectListFormatException(QString key)
    : Failure("ObjectListFormatException", key, QString()), m_key(std::move(key))
{
}

} // namespace zt
