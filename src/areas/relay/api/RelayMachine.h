#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The workstation as the server registered it.
struct RelayMachine
{
    // The workstation id that was registered.
    QString machineId;
    // The server's record of the machine, sent back as "relayMachineId" with every receiver.
    std::optional<QString> id;
    std::optional<QString> companyId;

    ZT_VALUE(RelayMachine, machineId, id, companyId);
};

} // namespace zt
