#pragma once

#include "l10n/Text.h"

namespace zt {

// What putting an object's device to sleep and waking it tell the operator.
struct ObjectSleepTexts
{
    static constexpr Text sleepDisabled{"Спящий режим отключён.", "Ұйқы режимі өшірілді.",
                                        "Sleep mode disabled."};
    static constexpr Text disableFailed{"Не удалось отключить спящий режим.",
                                        "Ұйқы режимін өшіру мүмкін болмады.",
                                        "Could not disable sleep mode."};
    // Followed by the minutes; Kazakh puts its words after them.
    static constexpr Text sleepEnabled{"Спящий режим включён на %1 мин.",
                                       "Ұйқы режимі %1 мин. қосылды.",
                                       "Sleep mode enabled for %1 min."};
    static constexpr Text enableFailed{"Не удалось включить спящий режим.",
                                       "Ұйқы режимін қосу мүмкін болмады.",
                                       "Could not enable sleep mode."};
};

} // namespace zt
