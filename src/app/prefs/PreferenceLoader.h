#pragma once

#include "app/async/Waiters.h"
#include "app/prefs/PreferenceStore.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <memory>

namespace zt {

// Loads the whole store once. While a load runs, every caller gets the same pending result;
// after success every caller gets the same snapshot; a failed load is forgotten so that the
// next call starts anew. The failure (PreferenceLoadError) goes to the caller.
class PreferenceLoader : public QObject
{
public:
    explicit PreferenceLoader(std::shared_ptr<PreferenceBackend> backend);

    QFuture<std::shared_ptr<PreferenceStore>> loadPreferences();

    // The start-up answer to a store that cannot be loaded: keep the damaged file aside,
    // start from defaults, and say why. When the file cannot be moved, nothing is written
    // over it: the snapshot then lives in memory only.
    std::shared_ptr<PreferenceStore> startFromDefaults(const PreferenceLoadError& error);

private:
    std::shared_ptr<PreferenceBackend> m_backend;
    std::shared_ptr<PreferenceStore> m_loaded;
    Waiters<std::shared_ptr<PreferenceStore>> m_waiters;
};

} // namespace zt
