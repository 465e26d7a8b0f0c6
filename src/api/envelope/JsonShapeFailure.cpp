/*
 * Builds the failure that names a wrongly shaped JSON member.
 */
#include "api/envelope/JsonShapeFailure.h"

#include <utility>

namespace zt {

// The base is initialised before m_key, so key is copied there and moved from only afterwards.
JsonShapeFailure::JsonShapeFailure(QString key, QString message)
    : Failure("JsonShapeFailure", key, std::move(message)), m_key(std::move(key))
{
}

} // namespace zt
