#pragma once

#include "l10n/Text.h"

namespace zt {

// The dialog that asks how long an object's device sleeps.
struct SleepDialogTexts
{
    static constexpr Text title{"Перевести в режим сна?", "Ұйқы режиміне ауыстыру керек пе?",
                                "Switch to sleep mode?"};
    static constexpr Text minutesHint{"1 - 300", "1 - 300", "1 - 300"};
};

} // namespace zt
