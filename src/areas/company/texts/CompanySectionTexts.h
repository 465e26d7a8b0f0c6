/*
 * Holds the names of a company page's sections and the short messages for when there is nothing to
 * show. Each entry is ordered Russian, Kazakh, English, and a section's name is written separately
 * from the title its own page uses.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The company page's navigation and the messages it shows in place of a section's page.
struct CompanySectionTexts
{
    static constexpr Text navigation{"Навигация", "Навигация", "Navigation"};
    static constexpr Text general{"Общие сведения", "Жалпы мәліметтер", "General information"};
    static constexpr Text monitoring{"Мониторинг", "Мониторинг", "Monitoring"};
    static constexpr Text installers{"Работа инженеров монтажа", "Монтаж инженерлерінің жұмысы",
                                     "Installation engineers"};
    static constexpr Text cms{"Подключение к ПЦН", "ОБП-ға қосылу", "CMS connection"};
    static constexpr Text accessRights{"Права доступа", "Қатынау құқықтары", "Access rights"};
    static constexpr Text employees{"Сотрудники", "Қызметкерлер", "Employees"};
    // The Russian and Kazakh names carry the abbreviation in brackets; the English one has none.
    static constexpr Text gbr{"Группы реагирования (ГБР)", "Ден қою топтары (ЖШТ)",
                              "Response teams"};
    static constexpr Text hubs{"Хабы", "Хабтар", "Hubs"};
    // Keeps the English "Read-only" in all three languages.
    static constexpr Text readonly{"Read-only доступ", "Read-only қатынау", "Read-only access"};
    static constexpr Text noData{"Нет данных о компании", "Компания туралы деректер жоқ",
                                 "No company data"};
    // Advice only: it does not say what failed, so it needs a message such as noData beside it.
    static constexpr Text connectionHint{"Проверьте подключение и попробуйте ещё раз",
                                         "Қосылымды тексеріп, қайталап көріңіз",
                                         "Check your connection and try again"};
};

} // namespace zt
