#pragma once

#include "l10n/Text.h"

namespace zt {

// The list of the user's companies and the move to another of them.
struct CompanySwitchTexts
{
    static constexpr Text listFailed{"Не удалось загрузить список компаний",
                                     "Компаниялар тізімін жүктеу мүмкін болмады",
                                     "Could not load the company list"};
    static constexpr Text switchFailedTryAgain{
        "Не удалось переключить компанию. Попробуйте ещё раз.",
        "Компанияны ауыстыру мүмкін болмады. Қайталап көріңіз.",
        "Could not switch company. Please try again."};
};

} // namespace zt
