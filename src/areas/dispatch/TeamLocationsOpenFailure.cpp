#include "areas/dispatch/TeamLocationsOpenFailure.h"

namespace zt {

// No message for the user: the link badge tells the dispatcher, and the channel keeps trying.
TeamLocationsOpenFailure::TeamLocationsOpenFailure(const QString& reason)
    : Failure("TeamLocationsOpenFailure", reason, QString())
{
}

} // namespace zt
