/*
 * Turns the router's state into the arguments of the objects page, whichever of its two routes
 * matched.
 */
#include "areas/objects/ObjectsPageArgs.h"

#include "areas/objects/ObjectsRoutes.h"
#include "base/TextForm.h"

namespace zt {

QString ObjectsPageArgs::toString() const
{
    return TextForm(*this).str();
}

ObjectsPageArgs objectsPageArgs(const RouterState& state)
{
    ObjectsPageArgs args;
    // Without a matched route both fields stay absent.
    if (!state.match)
        return args;
    // This route carries the object in its path and never sets a partition.
    if (state.match->pattern == routes::engineerDevices) {
        args.hubId = state.match->params.value(QStringLiteral("objectId"));
        return args;
    }
    args.hubId = state.location.queryValue(QStringLiteral("hubId"));
    if (const auto partition = state.location.queryValue(QStringLiteral("partition"))) {
        bool ok = false;
        const int value = partition->toInt(&ok, 10);
        // "12" gives 12; "12a" clears ok and leaves the partition absent.
        if (ok)
            args.partition = value;
    }
    return args;
}

} // namespace zt
