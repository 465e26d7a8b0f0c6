/*
 * Holds the journal's messages and filter labels in Russian, Kazakh and English, in that order.
 * The messages report failed loads and the outcomes of an export; the labels name the time range,
 * its two dates and the object number.
 */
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
    // Concerns the events themselves; the two dictionaries have failure texts of their own, so a
    // message tells which request went wrong.
    static constexpr Text eventsLoadFailed{"Не удалось загрузить события",
                                           "Оқиғаларды жүктеу мүмкін болмады",
                                           "Could not load events"};
    // The journal export.
    static constexpr Text saveLog{"Сохранить журнал", "Журналды сақтау", "Save log"};
    static constexpr Text logSaved{"Журнал сохранён", "Журнал сақталды", "Log saved"};
    // Separate from exportFailed, so that a cancelled export is not reported as an error.
    static constexpr Text exportCancelled{"Экспорт отменён", "Экспорт тоқтатылды",
                                          "Export cancelled"};
    static constexpr Text exportFailed{"Не удалось выгрузить журнал",
                                       "Журналды жүктеу мүмкін болмады",
                                       "Could not export the log"};
    // For a file that could not be written, where the folder and the permissions are worth
    // checking. exportFailed gives no such advice, as it names no cause.
    static constexpr Text exportFileNotSaved{
        "Не удалось сохранить файл. Проверьте папку и права на запись.",
        "Файлды сақтау мүмкін болмады. Қалтаны және жазу құқығын тексеріңіз.",
        "Could not save the file. Check the folder and write permissions."};
    // The service refused the event-type dictionary or sent something that is not one.
    static constexpr Text eventTypesFailed{"Не удалось получить справочник типов событий",
                                           "Оқиға түрлерінің анықтамалығы алынбады",
                                           "Could not get the event type dictionary"};
    static constexpr Text timeRange{"Временной промежуток", "Уақыт аралығы", "Time range"};
    // Worded exactly like JournalListTexts::columnObjectNumber but stored separately, so changing
    // one leaves the other as it was.
    static constexpr Text objectNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    // Kazakh puts its words for "from" and "to" after the noun, hence the brackets here and in
    // dateTo.
    static constexpr Text dateFrom{"Дата от", "Күні (бастап)", "Date from"};
    static constexpr Text dateTo{"Дата до", "Күні (дейін)", "Date to"};
};

} // namespace zt
