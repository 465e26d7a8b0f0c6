#pragma once

#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceLoader.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "support/Await.h"

#include <memory>

namespace zt::testing {

// A root scope over the given preferences, as the console's start-up makes one.
inline std::unique_ptr<ProviderScope> scopeWith(std::shared_ptr<PreferenceStore> store)
{
    return std::make_unique<ProviderScope>(
        QList<ProviderOverride>{preferenceStoreProvider.overrideWithValue(std::move(store))});
}

// The preferences kept in the file at path, loaded as at start-up.
inline std::shared_ptr<PreferenceStore> storeAt(const QString& path)
{
    PreferenceLoader loader(std::make_shared<PreferenceFile>(path));
    auto loaded = loader.loadPreferences();
    await(loaded);
    return loaded.result();
}

} // namespace zt::testing
