#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What the forwarding engine knows of itself.
struct RelayState
{
    // The workstation id the server knows this console by; none until a configuration load.
    std::optional<QString> machineId;

    ZT_VALUE(RelayState, machineId);
};

} // namespace zt
