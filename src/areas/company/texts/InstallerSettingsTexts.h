#pragma once

#include "l10n/Text.h"

namespace zt {

struct InstallerSettingsTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить настройки монтажников",
                                     "Монтаждаушылар параметрлерін жүктеу мүмкін болмады",
                                     "Could not load the installer settings"};
};

} // namespace zt
