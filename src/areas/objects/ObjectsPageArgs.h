#pragma once

#include "app/router/Router.h"
#include "base/ValueType.h"

#include <optional>

namespace zt {

// What the objects page is given: from "/objects?hubId=&partition=" or from
// "/engineer-devices/:objectId". A partition that is no decimal number is absent.
struct ObjectsPageArgs
{
    std::optional<QString> hubId;
    std::optional<int> partition;

    ZT_VALUE(ObjectsPageArgs, hubId, partition);
};

ObjectsPageArgs objectsPageArgs(const RouterState& state);

} // namespace zt
