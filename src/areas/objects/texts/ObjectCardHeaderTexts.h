/*
 * Holds the header's wording: the switch that resumes or ends monitoring, its result and the
 * settings entry.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's header and what its monitoring switch says.
struct ObjectCardHeaderTexts
{
    // The action offered for an object that is off monitoring; removeFromMonitoring is its
    // opposite, so the label has to follow the current state.
    static constexpr Text resumeMonitoring{"Вернуть мониторинг", "Мониторингті қайтару",
                                           "Resume monitoring"};
    static constexpr Text removeFromMonitoring{"Снять с мониторинга", "Мониторингтен алу",
                                               "Remove from monitoring"};
    // Names no action, so it serves both directions of the switch, as does actionFailed.
    static constexpr Text done{"Готово.", "Дайын.", "Done."};
    static constexpr Text actionFailed{"Не удалось выполнить.", "Орындау мүмкін болмады.",
                                       "The action failed."};
    static constexpr Text objectSettings{"Настройки объекта", "Нысан параметрлері",
                                         "Object settings"};
};

} // namespace zt
