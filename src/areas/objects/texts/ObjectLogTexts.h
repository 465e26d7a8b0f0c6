#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's log: its export and what its loads say when they fail.
struct ObjectLogTexts
{
    static constexpr Text saveLog{"Сохранить журнал", "Журналды сақтау", "Save log"};
    // Followed by the path.
    static constexpr Text fileSaved{"Файл сохранён: ", "Файл сақталды: ", "File saved: "};
    static constexpr Text exportFailed{"Ошибка при экспорте журнала", "Журналды экспорттау қатесі",
                                       "Log export error"};
    static constexpr Text numberUnknown{"Не удалось определить номер объекта",
                                        "Нысан нөмірін анықтау мүмкін болмады",
                                        "Could not determine the object number"};
    // For the log, never shown: the tab keeps its type list quietly.
    static constexpr Text typesFailed{"Не удалось загрузить типы событий",
                                      "Оқиға түрлерін жүктеу мүмкін болмады",
                                      "Could not load the event types"};
    // For the log, never shown: the chronology shows an empty history.
    static constexpr Text historyFailed{"Не удалось загрузить хронологию",
                                        "Хронологияны жүктеу мүмкін болмады",
                                        "Could not load the timeline"};
};

} // namespace zt
