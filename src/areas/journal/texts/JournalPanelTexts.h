/*
 * Holds the wordings of the filter panel and, in a struct of their own, the names of the event
 * categories. Each entry lists Russian, Kazakh and English in that order. The panel's texts range
 * from button captions to a whole sentence explaining the export.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The journal's filter panel: its header, toggles, chips and export block.
struct JournalPanelTexts
{
    static constexpr Text resetAll{"Сбросить всё", "Барлығын тазалау", "Reset all"};
    static constexpr Text hubAvailability{"Доступность хабов", "Хабтардың қолжетімділігі",
                                          "Hub availability"};
    static constexpr Text operatorAvailability{
        "Доступность операторов", "Операторлардың қолжетімділігі", "Operator availability"};
    // A prompt to type something, unlike objectChip, which shows a number already in force.
    static constexpr Text enterObjectNumber{"Введите номер объекта", "Нысан нөмірін енгізіңіз",
                                            "Enter the object number"};
    // The active object-number chip; the number goes first in Kazakh.
    static constexpr Text objectChip{"Объект %1", "%1 нысаны", "Object %1"};
    // Promises all events that match the filters, not just the pages loaded in the table, so the
    // wording has to change if the export's extent does.
    static constexpr Text exportHint{"Экспортируются все события по выбранным фильтрам.",
                                     "Таңдалған сүзгілер бойынша барлық оқиға экспортталады.",
                                     "All events matching the selected filters are exported."};
    // The colon and the blank after it belong to the text in all three languages, so the period
    // can follow directly; trimming them would run the two together.
    static constexpr Text exportPeriod{"Период выгрузки: ", "Жүктеу кезеңі: ", "Export period: "};
    static constexpr Text exportLogRecords{"Выгрузить записи журнала", "Журнал жазбаларын жүктеу",
                                           "Export log records"};
    static constexpr Text exportFormat{"Формат выгрузки", "Жүктеу пішімі", "Export format"};
};

// The labels of the event categories.
struct JournalCategoryTexts
{
    // Category names are kept apart from the panel's texts, so a short name such as "alarm" or
    // "video" needs no prefix.
    static constexpr Text alarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text incidents{"Инциденты", "Инциденттер", "Incidents"};
    // Russian and Kazakh use the same word here, as they do for "normal" below.
    static constexpr Text service{"Сервис", "Сервис", "Service"};
    static constexpr Text normal{"Норма", "Норма", "Normal"};
    static constexpr Text arming{"Постановка", "Күзетке қою", "Arming"};
    static constexpr Text disarming{"Снятие", "Күзеттен алу", "Disarming"};
    static constexpr Text faults{"Неисправности", "Ақаулар", "Faults"};
    static constexpr Text video{"Видео", "Бейне", "Video"};
    static constexpr Text automation{"Автоматизация", "Автоматтандыру", "Automation"};
    static constexpr Text users{"Пользователи", "Пайдаланушылар", "Users"};
};

} // namespace zt
