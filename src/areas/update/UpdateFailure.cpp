/*
 * Passes the kind's name to Failure as text and keeps the kind.
 */
#include "areas/update/UpdateFailure.h"

namespace zt {

UpdateFailure::UpdateFailure(UpdateFailureKind kind, QString message)
    : Failure("UpdateFailure", enumName(kind), std::move(message)), m_kind(kind)
{
}

} // namespace zt
