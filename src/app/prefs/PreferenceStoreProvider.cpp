/*
 * Defines a provider whose create function only throws, so a scope must override it before the
 * first read.
 */
#include "app/prefs/PreferenceStoreProvider.h"

namespace zt {

const Provider<PreferenceStore> preferenceStoreProvider{
    "preferenceStoreProvider", [](Ref&) -> std::shared_ptr<PreferenceStore> {
        throw ProviderNotInitialised("preferenceStoreProvider");
    }};

} // namespace zt
