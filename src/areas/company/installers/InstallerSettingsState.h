#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The company's two installer switches as the page and the object card show them. Until the
// settings have loaded, and while nobody is signed in, every object counts as reachable: the
// object card then hides what only matters when the reach is narrowed (its engineers tab)
// rather than show it in vain.
struct InstallerSettingsState
{
    bool allObjectsAccess = true;
    bool searchByDeviceId = false;
    // The settings are being read.
    bool loading = false;
    // A switch is being written; both switches wait for it.
    bool saving = false;
    // The user text of the last failed load; the switches keep their values then.
    std::optional<QString> error;

    ZT_VALUE(InstallerSettingsState, allObjectsAccess, searchByDeviceId, loading, saving, error);
};

} // namespace zt
