#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What the company lets its installation engineers reach. Until the settings have loaded, and
// while nobody is signed in, every object counts as reachable: the object card then hides what
// only matters when the reach is narrowed (its engineers tab) rather than show it in vain.
struct InstallerSettingsState
{
    bool allObjectsAccess = true;
    // The user text of the last failed load; the flag keeps its last value then.
    std::optional<QString> error;

    ZT_VALUE(InstallerSettingsState, allObjectsAccess, error);
};

} // namespace zt
