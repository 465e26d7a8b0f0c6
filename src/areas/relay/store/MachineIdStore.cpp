/*
 * Hands out a workstation id that is computed once and then read from the preference store; an
 * empty stored id counts as none.
 */
#include "areas/relay/store/MachineIdStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/WorkstationId.h"

namespace zt {

QString MachineIdStore::machineId()
{
    if (const std::optional<QString> stored = m_store->getString(relaykeys::machineId);
        stored && !stored->isEmpty())
        return *stored;
    const QString id = workstationId();
    m_store->setString(relaykeys::machineId, id);
    return id;
}

} // namespace zt
