/*
 * Names each privilege and holds the two halves of the refusal shown for want of one. A title goes
 * between deniedBefore and deniedAfter, which carry the quotation marks, so the titles have none
 * of their own.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// Privilege titles, in the service's order of its eight privileges.
struct PrivilegeTexts
{
    static constexpr Text alarmPhotos{"Просмотр фото по тревоге", "Дабыл бойынша фотоны қарау",
                                      "View alarm photos"};
    static constexpr Text photosOnDemand{"Фото по запросу и по расписанию",
                                         "Сұраныс және кесте бойынша фото",
                                         "Photos on demand and on schedule"};
    static constexpr Text arm{"Постановка под охрану", "Күзетке қою", "Arming"};
    static constexpr Text disarm{"Снятие с охраны", "Күзеттен алу", "Disarming"};
    static constexpr Text exportJournal{"Выгрузка записей журнала событий",
                                        "Оқиғалар журналының жазбаларын жүктеу",
                                        "Export event log records"};
    static constexpr Text exportObjects{"Выгрузка данных объектов", "Нысан деректерін жүктеу",
                                        "Export object data"};
    static constexpr Text forwardToCms{"Передача в сторонний ПЦН", "Бөгде ОБП-ға беру",
                                       "Forwarding to a third-party CMS"};
    static constexpr Text cmsIntegration{"Настройка интеграции с ПЦН", "ОБП интеграциясын баптау",
                                         "Configuring CMS integration"};

    // Joined around the title: before + title + after.
    static constexpr Text deniedBefore{"Нет доступа: требуется привилегия «", "Рұқсат жоқ: «",
                                       "Access denied: the «"};
    // The demand's place differs by language, so the sentence is split around the title. With arm,
    // English gives "Access denied: the «Arming» privilege is required." Kazakh states its demand
    // after the title, while Russian states it before and leaves only the closing mark and full
    // stop here.
    static constexpr Text deniedAfter{"».", "» құқығы қажет.", "» privilege is required."};
};

} // namespace zt
