/*
 * Holds one failure message for each operation on response teams: loading, saving, deleting and
 * changing availability. The messages name the operation and give no reason, in Russian, Kazakh
 * and English order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the roster's requests say when the service refuses them.
struct ResponseTeamTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить группы реагирования",
                                     "Ден қою топтарын жүктеу мүмкін болмады",
                                     "Could not load the response teams"};
    // Does not tell a new team from an edited one, so the same words fit both cases.
    static constexpr Text saveFailed{"Не удалось сохранить группу", "Топты сақтау мүмкін болмады",
                                     "Could not save the team"};
    static constexpr Text deleteFailed{"Не удалось удалить группу", "Топты жою мүмкін болмады",
                                       "Could not delete the team"};
    // Kept apart from saveFailed, so the user can tell that the availability was not changed, not
    // the team's data.
    static constexpr Text switchFailed{"Не удалось изменить доступность группы",
                                       "Топтың қолжетімділігін өзгерту мүмкін болмады",
                                       "Could not change the team's availability"};
};

} // namespace zt
