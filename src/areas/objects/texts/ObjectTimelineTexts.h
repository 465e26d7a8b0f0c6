#pragma once

#include "l10n/Text.h"

namespace zt {

// The hub's chronology tab of the object card.
struct ObjectTimelineTexts
{
    static constexpr Text all{"Все", "Барлығы", "All"};
    static constexpr Text alarms{"Тревоги", "Дабылдар", "Alarms"};
    static constexpr Text events{"События", "Оқиғалар", "Events"};
    static constexpr Text dateFrom{"Дата от", "Күні (бастап)", "Date from"};
    static constexpr Text dateTo{"Дата до", "Күні (дейін)", "Date to"};
    static constexpr Text refresh{"Обновить", "Жаңарту", "Refresh"};
    static constexpr Text empty{"Хронология пуста", "Хронология бос", "The timeline is empty"};
    // Followed by who started the entry.
    static constexpr Text initiator{"Инициатор: ", "Бастамашы: ", "Initiator: "};
};

} // namespace zt
