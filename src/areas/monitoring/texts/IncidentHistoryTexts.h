#pragma once

#include "l10n/Text.h"

namespace zt {

// The dialog of what operators did with an incident.
struct IncidentHistoryTexts
{
    static constexpr Text title{"История инцидента", "Инцидент тарихы", "Incident history"};
    static constexpr Text loadFailed{"Не удалось загрузить историю инцидента",
                                     "Инцидент тарихын жүктеу мүмкін болмады",
                                     "Could not load the incident history"};
    static constexpr Text noRecords{"Записей нет", "Жазба жоқ", "No records"};
};

} // namespace zt
