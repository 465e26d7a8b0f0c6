/*
 * Keeps the wording of the object information dialog as compile-time constants, read through the
 * struct's name without making an instance. Each Text gives one phrase in Russian, Kazakh and
 * English, in that order, and only the position tells the languages apart, so a swapped pair would
 * show the wrong language. No phrase here has a placeholder or a trailing gap for a value: each is
 * complete as it stands.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The object information dialog: its sections, fields and the answer of a save.
struct ObjectInfoTexts
{
    static constexpr Text title{"Информация про объект", "Нысан туралы ақпарат",
                                "Object information"};
    static constexpr Text saving{"Сохранение…", "Сақталуда…", "Saving…"};
    static constexpr Text saveFailed{"Не удалось сохранить объект", "Нысанды сақтау мүмкін болмады",
                                     "Could not save the object"};
    // What the opener confirms once the dialog closed after a save.
    static constexpr Text updated{"Объект обновлён.", "Нысан жаңартылды.", "Object updated."};

    static constexpr Text sectionObject{"Объект", "Нысан", "Object"};
    static constexpr Text sectionAddress{"Адрес", "Мекенжай", "Address"};
    static constexpr Text sectionContacts{"Контакты", "Байланыстар", "Contacts"};
    static constexpr Text sectionSecurity{"Охрана", "Күзет", "Security"};
    static constexpr Text sectionSchedule{"Расписание работы", "Жұмыс кестесі", "Working schedule"};
    static constexpr Text sectionContract{"Договор", "Шарт", "Contract"};

    static constexpr Text objectName{"Имя объекта", "Нысан атауы", "Object name"};
    // Worded exactly as ObjectFactTexts::objectNumber but held separately, so a change of wording
    // has to be made in both places to keep them alike.
    static constexpr Text objectNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    static constexpr Text location{"Локация", "Локация", "Location"};
    static constexpr Text postalCode{"Индекс", "Индекс", "Postal code"};
    static constexpr Text postalCodeHint{"Укажите почтовый индекс", "Пошта индексін көрсетіңіз",
                                         "Enter the postal code"};
    static constexpr Text city{"Город", "Қала", "City"};
    static constexpr Text region{"Область", "Облыс", "Region"};
    static constexpr Text country{"Страна", "Ел", "Country"};
    // The capitals are part of the string itself, here and in emailCaption, so the look does not
    // depend on a style that changes case.
    static constexpr Text phoneCaption{"ТЕЛЕФОН", "ТЕЛЕФОН", "PHONE"};
    static constexpr Text emailCaption{"ПОЧТА", "ПОШТА", "EMAIL"};
    static constexpr Text alarmCancelWord{"Кодовое слово для отмены тревоги",
                                          "Дабылды болдырмауға арналған код сөз",
                                          "Code word to cancel an alarm"};
    // The weekday abbreviations are translated while the hours stay the same: Monday to Friday is
    // "Пн–Пт" in Russian and "Дс–Жм" in Kazakh.
    static constexpr Text scheduleHint{"Например: Пн–Пт 09:00–18:00", "Мысалы: Дс–Жм 09:00–18:00",
                                       "For example: Mon–Fri 09:00–18:00"};
    static constexpr Text contractNumber{"Номер договора", "Шарт нөмірі", "Contract number"};
    static constexpr Text signDate{"Дата подписания", "Қол қойылған күні", "Signing date"};
    static constexpr Text validUntil{"Действует до", "Дейін жарамды", "Valid until"};
    static constexpr Text counterparty{"Лицо, с которым заключен договор", "Шарт жасалған тұлға",
                                       "Contracting party"};
    static constexpr Text contractNote{"Примечание к договору", "Шартқа ескертпе", "Contract note"};
    static constexpr Text resetDate{"Сброс", "Тастау", "Reset"};
};

} // namespace zt
