/*
 * Defines the providers of the stores that serve the whole engine, all made by one factory
 * template over the watched preference store.
 */
#include "areas/relay/store/RelayStoreProviders.h"

#include "app/prefs/PreferenceStoreProvider.h"

namespace zt {

namespace {
// Store must be constructible from the preference store alone, so one that also needs a receiver
// id does not fit. Using watch() is what ties the store to later changes of
// preferenceStoreProvider.
template <class Store> typename Provider<Store>::Create overPreferences()
{
    return [](Ref& ref) { return std::make_shared<Store>(ref.watch(preferenceStoreProvider)); };
}
} // namespace

const Provider<ReceiverStore> receiverStoreProvider{"receiverStoreProvider",
                                                    overPreferences<ReceiverStore>()};
const Provider<ServerIdStore> serverIdStoreProvider{"serverIdStoreProvider",
                                                    overPreferences<ServerIdStore>()};
const Provider<CidCatalogStore> cidCatalogStoreProvider{"cidCatalogStoreProvider",
                                                        overPreferences<CidCatalogStore>()};
const Provider<MachineIdStore> machineIdStoreProvider{"machineIdStoreProvider",
                                                      overPreferences<MachineIdStore>()};

} // namespace zt
