#pragma once

#include "l10n/Text.h"

namespace zt {

// The objects list and card, and what other screens show of them.
struct ObjectTexts
{
    // The settings' group of destructive actions: the menu's caption and each such section's.
    static constexpr Text dangerZone{"ОПАСНАЯ ЗОНА", "ҚАУІПТІ АЙМАҚ", "DANGER ZONE"};
    // The hint of a list's search field.
    static constexpr Text searchHint{"Поиск...", "Іздеу...", "Search..."};

    // The confirmation before the console sends an alarm signal to a device.
    static constexpr Text sendAlarmQuestion{
        "Отправить сигнал тревоги?", "Дабыл сигналын жіберу керек пе?", "Send an alarm signal?"};
    static constexpr Text sendAlarmWarning{"Вы не сможете отменить это действие",
                                           "Бұл әрекетті болдырмау мүмкін емес",
                                           "You will not be able to undo this"};
    static constexpr Text sendAlarm{"Отправить тревогу", "Дабыл жіберу", "Send alarm"};
};

} // namespace zt
