#pragma once

#include "l10n/Text.h"

namespace zt {

// The events journal and incident history: filters, export, columns.
struct JournalTexts
{
    // The service refused the event-code dictionary or sent something that is not one.
    static constexpr Text eventCodeDictionaryFailed{"Не удалось получить справочник кодов событий",
                                                    "Оқиға кодтарының анықтамалығы алынбады",
                                                    "Could not get the event code dictionary"};
    static constexpr Text eventsLoadFailed{"Не удалось загрузить события",
                                           "Оқиғаларды жүктеу мүмкін болмады",
                                           "Could not load events"};
    static constexpr Text timeRange{"Временной промежуток", "Уақыт аралығы", "Time range"};
    static constexpr Text objectNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    static constexpr Text dateFrom{"Дата от", "Күні (бастап)", "Date from"};
    static constexpr Text dateTo{"Дата до", "Күні (дейін)", "Date to"};
};

} // namespace zt
