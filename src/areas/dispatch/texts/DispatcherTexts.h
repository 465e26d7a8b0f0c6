/*
 * Holds the messages for three failed loads and one failed assignment, each a compile-time
 * constant with its wording in every supported language side by side.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The dispatcher's failed loads and assignments, as the side panel's strip shows them.
struct DispatcherTexts
{
    // The wordings go in the order Russian, Kazakh, English. They are told apart by position
    // alone, so two swapped strings would still compile and show the wrong language.
    static constexpr Text assignmentsLoadFailed{"Не удалось загрузить активные назначения",
                                                "Белсенді тағайындауларды жүктеу мүмкін болмады",
                                                "Could not load active assignments"};
    static constexpr Text teamsLoadFailed{"Не удалось загрузить группы ГБР",
                                          "ЖШТ топтарын жүктеу мүмкін болмады",
                                          "Could not load response teams"};
    static constexpr Text queueLoadFailed{"Не удалось загрузить очередь тревог",
                                          "Дабылдар кезегін жүктеу мүмкін болмады",
                                          "Could not load the alarm queue"};
    static constexpr Text autoAssignFailed{"Не удалось автоназначить тревогу",
                                           "Дабылды автотағайындау мүмкін болмады",
                                           "Could not auto-assign the alarm"};
};

} // namespace zt
