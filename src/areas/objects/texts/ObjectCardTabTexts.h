/*
 * Names the tabs of the object card in three languages. Several constants differ from the label
 * they show, and some labels occur twice, so a tab has to be identified by its constant and not by
 * its visible text.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The labels of the object card's tabs.
struct ObjectCardTabTexts
{
    static constexpr Text control{"Управление", "Басқару", "Control"};
    // Appears as "Equipment"; the label "Overview" belongs to selectedDeviceOverview.
    static constexpr Text deviceOverview{"Оборудование", "Жабдық", "Equipment"};
    static constexpr Text about{"Про объект", "Нысан туралы", "About"};
    static constexpr Text securityCompany{"Охранные компании", "Күзет компаниялары",
                                          "Security companies"};
    static constexpr Text photos{"Фото", "Фото", "Photos"};
    static constexpr Text logs{"События", "Оқиғалар", "Events"};
    // Has the same strings as history at the end of the list, yet the two stand for different
    // tabs.
    static constexpr Text hubHistory{"История", "Тарих", "History"};
    static constexpr Text notes{"Примечания", "Ескертпелер", "Notes"};
    static constexpr Text selectedDeviceOverview{"Обзор", "Шолу", "Overview"};
    static constexpr Text contacts{"Контактные лица", "Байланыс тұлғалары", "Contact persons"};
    // The full label is "Response team"; the constant keeps a short form.
    static constexpr Text gbrGroups{"Группа реагирования", "Ден қою тобы", "Response team"};
    static constexpr Text users{"Пользователи", "Пайдаланушылар", "Users"};
    static constexpr Text zones{"Зоны", "Аймақтар", "Zones"};
    // The user reads "Groups" here, not "Partitions". Other texts, such as the device lock's, do
    // speak of partitions.
    static constexpr Text partitions{"Группы", "Топтар", "Groups"};
    static constexpr Text commands{"Команды", "Командалар", "Commands"};
    static constexpr Text engineers{"Инженеры", "Инженерлер", "Engineers"};
    // The longer label sets these users apart from those of the plain users tab.
    static constexpr Text clientUsers{"Клиентские пользователи", "Клиент пайдаланушылары",
                                      "Client users"};
    static constexpr Text services{"Услуги", "Қызметтер", "Services"};
    // The configuration page's own history tab, which no card lists but which is a kind.
    static constexpr Text history{"История", "Тарих", "History"};
};

} // namespace zt
