/*
 * Supplies the objects list with its phrases, each a Text in the order Russian, Kazakh, English.
 * The filter captions, the headings of their groups, the toolbar actions and the column headers
 * are independent constants: nothing in the struct ties a filter to a group, so that grouping is
 * not changed by moving lines here. The phrases hold no placeholders, so they can be shown without
 * filling anything in.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The objects list: its filters and their groups, its table and toolbar.
struct ObjectListTexts
{
    static constexpr Text filterAll{"Все объекты", "Барлық нысан", "All objects"};
    static constexpr Text filterArmed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text filterDisarmed{"Сняты с охраны", "Күзеттен алынған", "Disarmed"};
    // Worded as a description of the objects that remain after filtering, like its neighbours, so
    // that it reads on from "All objects".
    static constexpr Text filterHasAlarm{"С активными тревогами", "Белсенді дабылдары бар",
                                         "With active alarms"};
    static constexpr Text filterSleep{"В режиме сна", "Ұйқы режимінде", "In sleep mode"};
    static constexpr Text filterOffline{"Не в сети", "Желіде емес", "Offline"};
    static constexpr Text filterHasFault{"С неисправностями", "Ақаулары бар", "With faults"};
    static constexpr Text filterNoContract{"Без договора", "Шартсыз", "Without a contract"};
    static constexpr Text filterRequestInstallers{"От инженеров монтажа", "Монтаж инженерлерінен",
                                                  "From installation engineers"};
    static constexpr Text filterRequestUsers{"От пользователей", "Пайдаланушылардан", "From users"};
    static constexpr Text filterRequestRemoval{"Запросы на снятие с мониторинга",
                                               "Мониторингтен алу сұраныстары",
                                               "Monitoring removal requests"};
    static constexpr Text filterRequestDeletion{"Ожидают удаления", "Жоюды күтуде",
                                                "Pending removal"};

    // The group headings are nouns, unlike the filter captions, which describe objects. This one
    // has the same wording as ObjectInfoTexts::sectionSecurity but is a constant of its own.
    static constexpr Text groupSecurity{"Охрана", "Күзет", "Security"};
    static constexpr Text groupCategories{"Категории", "Санаттар", "Categories"};
    static constexpr Text groupRequests{"Запросы на мониторинг", "Мониторингке сұраныстар",
                                        "Monitoring requests"};

    // Capitals are written into this string and into resetFilters, so a new translation has to be
    // typed in capitals too.
    static constexpr Text refreshList{"ОБНОВИТЬ СПИСОК", "ТІЗІМДІ ЖАҢАРТУ", "REFRESH LIST"};
    static constexpr Text resetFilters{"СБРОСИТЬ ФИЛЬТРЫ", "СҮЗГІЛЕРДІ ТАЗАЛАУ", "RESET FILTERS"};

    static constexpr Text exportData{"Выгрузить данные", "Деректерді жүктеу", "Export data"};
    static constexpr Text deviceQrCode{"QR-код устройства", "Құрылғының QR-коды", "Device QR code"};
    // The full instruction, as opposed to the short noun phrase in deviceQrCode; the two are
    // worded separately, so a change to one does not reach the other.
    static constexpr Text qrDialogTitle{"Сгенерировать QR-код для устройства",
                                        "Құрылғыға QR-код жасау",
                                        "Generate a QR code for a device"};
    static constexpr Text addObject{"Добавить объект", "Нысан қосу", "Add object"};
    static constexpr Text loading{"Загрузка…", "Жүктелуде…", "Loading…"};
    // Speaks of objects not loaded for this filter rather than of objects that do not exist, so an
    // empty table makes no claim about the other filters.
    static constexpr Text noObjects{"Объекты по этому фильтру не загружены",
                                    "Бұл сүзгі бойынша нысандар жүктелмеген",
                                    "No objects loaded for this filter"};
    // Shorter than ObjectInfoTexts::objectNumber, leaving out the word "object", which the list
    // already makes plain.
    static constexpr Text columnNumber{"Номер", "Нөмірі", "Number"};
    static constexpr Text columnName{"Имя объекта", "Нысан атауы", "Object name"};
    static constexpr Text columnAddress{"Адрес", "Мекенжай", "Address"};
    static constexpr Text columnHubId{"ID хаба", "Хаб ID", "Hub ID"};
};

} // namespace zt
