/*
 * Holds the wording of a hub list: its title, search and filter, the column headings, the service
 * states and the messages for a failed or empty list. Each entry is ordered Russian, Kazakh,
 * English.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

struct CompanyHubsTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить хабы компании",
                                     "Компанияның хабтарын жүктеу мүмкін болмады",
                                     "Could not load the company's hubs"};
    static constexpr Text title{"Хабы", "Хабтар", "Hubs"};
    static constexpr Text filters{"Фильтры", "Сүзгілер", "Filters"};
    // Promises a search by hub ID only, although the table also has headings for the object's name
    // and number. A wider search would need a new hint.
    static constexpr Text searchHint{"Поиск по ID хаба", "Хаб ID бойынша іздеу",
                                     "Search by hub ID"};
    static constexpr Text columnId{"ID хаба", "Хаб ID", "Hub ID"};
    static constexpr Text columnName{"Имя объекта", "Нысан атауы", "Object name"};
    static constexpr Text columnNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    static constexpr Text columnMonitoring{
        "Мониторинг в Vesta Desktop", "Vesta Desktop мониторингі", "Monitoring in Vesta Desktop"};
    static constexpr Text columnMaintenance{
        "Установка и обслуживание", "Орнату және қызмет көрсету", "Installation and maintenance"};
    // Says that nothing was found, which is a different outcome from loadFailed, where the list
    // could not be read.
    static constexpr Text noHubs{"Хабы не найдены", "Хабтар табылмады", "No hubs found"};
    static constexpr Text active{"Активный", "Белсенді", "Active"};
    static constexpr Text notProvided{"Не предоставляется", "Ұсынылмайды", "Not provided"};
    static constexpr Text serviced{"Обслуживаются", "Қызмет көрсетіледі", "Serviced"};
    // Speaks of the maintenance status only, not of monitoring.
    static constexpr Text filterText{"Показать только объекты с выбранным обслуживанием.",
                                     "Тек таңдалған қызмет көрсетуі бар нысандарды көрсету.",
                                     "Show only objects with the selected maintenance status."};
};

} // namespace zt
