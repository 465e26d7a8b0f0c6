/*
 * Names the primary and backup teams and words what the tab says when a team is missing or a
 * request fails. Each phrase is a constant in Russian, Kazakh and English order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The object's primary and backup response teams tab.
struct ObjectTeamsTexts
{
    static constexpr Text primaryTitle{"Основная группа реагирования", "Негізгі ден қою тобы",
                                       "Primary response team"};
    static constexpr Text backupTitle{"Резервная группа реагирования", "Резервтік ден қою тобы",
                                      "Backup response team"};
    // Speaks of the teams in the plural, as changeFailed does, so neither message tells whether
    // the primary or the backup team was concerned.
    static constexpr Text loadFailed{"Не удалось загрузить группы реагирования",
                                     "Ден қою топтарын жүктеу мүмкін болмады",
                                     "Could not load response teams"};
    static constexpr Text changeFailed{"Не удалось изменить группы реагирования",
                                       "Ден қою топтарын өзгерту мүмкін болмады",
                                       "Could not change response teams"};
    // Fits either team because it names none; the title above it, primaryTitle or backupTitle, has
    // to show which one is empty.
    static constexpr Text notSelected{"Не выбрано...", "Таңдалмаған...", "Not selected..."};
    // The accessible names of the round buttons, which show only an icon.
    static constexpr Text removeTeam{"Убрать группу", "Топты алып тастау", "Remove the team"};
    static constexpr Text addTeam{"Добавить группу", "Топты қосу", "Add the team"};
};

} // namespace zt
