#pragma once

#include "app/prefs/PreferenceStore.h"
#include "app/state/Provider.h"

namespace zt {

// The snapshot that start-up loads. It has no value of its own: start-up overrides it in the
// root scope, and reading it anywhere else fails with ProviderNotInitialised.
extern const Provider<PreferenceStore> preferenceStoreProvider;

} // namespace zt
