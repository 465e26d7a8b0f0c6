/*
 * Only the id goes through pathSegment, since the slashes of the prefix must stay separators.
 */
#include "areas/objects/teams/ObjectDevicePath.h"

#include "api/http/PathSegment.h"

namespace zt {

QString objectDevicePath(const QString& targetId, bool virtualObject)
{
    return (virtualObject ? QStringLiteral("noda/virtual-objects/") : QStringLiteral("noda/")) +
           pathSegment(targetId);
}

} // namespace zt
