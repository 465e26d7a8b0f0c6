#pragma once

#include "app/state/Provider.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/MachineIdStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/ServerIdStore.h"

namespace zt {

// The whole-engine stores, each over the loaded preference store and rebuilt with it.
extern const Provider<ReceiverStore> receiverStoreProvider;
extern const Provider<ServerIdStore> serverIdStoreProvider;
extern const Provider<CidCatalogStore> cidCatalogStoreProvider;
extern const Provider<MachineIdStore> machineIdStoreProvider;

} // namespace zt
