#pragma once

#include "l10n/Text.h"

namespace zt {

// The texts of the objects-list export beyond the list's own column titles: the values of its rows,
// its sheet and document titles, its save dialog and what it tells the operator.
struct ObjectExportTexts
{
    static constexpr Text status{"Статус", "Күй", "Status"};
    static constexpr Text online{"Онлайн", "Онлайн", "Online"};
    static constexpr Text offline{"Оффлайн", "Офлайн", "Offline"};
    static constexpr Text type{"Тип", "Түрі", "Type"};
    static constexpr Text hub{"Хаб", "Хаб", "Hub"};
    static constexpr Text device{"Устройство", "Құрылғы", "Device"};
    static constexpr Text virtualObject{"Виртуальный объект", "Виртуалды нысан", "Virtual object"};
    static constexpr Text contract{"Договор", "Шарт", "Contract"};
    // The name of the workbook's one sheet.
    static constexpr Text sheetName{"Объекты", "Нысандар", "Objects"};
    // The PDF's title and the start of its date line.
    static constexpr Text pdfTitle{"Список объектов", "Нысандар тізімі", "Object list"};
    static constexpr Text exported{"Экспорт: ", "Экспорт: ", "Exported: "};
    static constexpr Text noData{"Нет данных для экспорта", "Экспорттауға деректер жоқ",
                                 "No data to export"};
    static constexpr Text failed{"Не удалось выгрузить данные", "Деректерді жүктеу мүмкін болмады",
                                 "Could not export the data"};
    static constexpr Text saveTitle{"Сохранить выгрузку объектов", "Нысандар жүктемесін сақтау",
                                    "Save the object export"};
    // Followed by the path.
    static constexpr Text saved{"Файл сохранён: ", "Файл сақталды: ", "File saved: "};
};

} // namespace zt
