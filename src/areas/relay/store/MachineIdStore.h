#pragma once

#include "app/prefs/PreferenceStore.h"

#include <QtCore/QString>

namespace zt {

// The workstation id under "relay.machineId".
class MachineIdStore
{
public:
    explicit MachineIdStore(PreferenceStore& store) : m_store(&store) {}

    // The stored id; on first use workstationId(), stored first. A stored id is never computed
    // again, so renaming the host or the user does not make the server see a new workstation.
    QString machineId();

private:
    PreferenceStore* m_store;
};

} // namespace zt
