#pragma once

#include "app/router/Router.h"

#include <optional>

namespace zt {

// What the objects page is given: from "/objects?hubId=&partition=" or from
// "/engineer-devices/:objectId". A partition that is no decimal number is absent.
struct ObjectsPageArgs
{
    std::optional<QString> hubId;
    std::optional<int> partition;

    bool operator==(const ObjectsPageArgs&) const = default;
    QString toString() const;
};

ObjectsPageArgs objectsPageArgs(const RouterState& state);

} // namespace zt
