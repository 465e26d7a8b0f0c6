#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's event log tab: its filter, table, pager and export, and what its loads say
// when they fail.
struct ObjectLogTexts
{
    static constexpr Text from{"С", "Бастап", "From"};
    static constexpr Text to{"По", "Дейін", "To"};
    // The same in every language: the picker is Russian whatever the console's language.
    static constexpr Text datePlaceholder{"дд.мм.гггг", "дд.мм.гггг", "дд.мм.гггг"};
    static constexpr Text eventType{"Тип события", "Оқиға түрі", "Event type"};
    static constexpr Text allTypes{"Все типы", "Барлық түрі", "All types"};
    static constexpr Text exportFormat{"Формат выгрузки", "Жүктеу пішімі", "Export format"};
    static constexpr Text exportButton{"Экспорт", "Экспорт", "Export"};
    static constexpr Text exporting{"Экспорт...", "Экспорт...", "Exporting..."};
    static constexpr Text loggedAt{"Время записи", "Жазба уақыты", "Logged at"};
    static constexpr Text event{"Событие", "Оқиға", "Event"};
    static constexpr Text initiator{"Инициатор", "Бастамашы", "Initiator"};
    static constexpr Text eventTime{"Время события", "Оқиға уақыты", "Event time"};
    static constexpr Text noLogs{"Логов нет", "Логтар жоқ", "No logs"};
    static constexpr Text noDate{"БЕЗ ДАТЫ", "КҮНСІЗ", "NO DATE"};
    // %1 is the page shown (from 1), %2 the number of pages.
    static constexpr Text pageOf{"Страница %1 из %2", "%2 ішінен %1 бет", "Page %1 of %2"};
    static constexpr Text page{"Страница %1", "%1 бет", "Page %1"};
    static constexpr Text back{"← Назад", "← Артқа", "← Back"};
    static constexpr Text next{"Далее →", "Әрі қарай →", "Next →"};
    static constexpr Text showOnMap{"Показать на карте", "Картада көрсету", "Show on map"};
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
    // The latest events of an incident's object did not come.
    static constexpr Text feedFailed{"Не удалось загрузить события объекта",
                                     "Нысан оқиғаларын жүктеу мүмкін болмады",
                                     "Could not load the object's events"};
    // For the log, never shown: the chronology shows an empty history.
    static constexpr Text historyFailed{"Не удалось загрузить хронологию",
                                        "Хронологияны жүктеу мүмкін болмады",
                                        "Could not load the timeline"};
};

} // namespace zt
