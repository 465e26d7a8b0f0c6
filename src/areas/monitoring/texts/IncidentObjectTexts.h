/*
 * Names the tabs and the photo categories for an incident's object and words their empty states,
 * with each Text giving Russian, Kazakh and English in that order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The tabs about the object behind an incident: its notes, its layouts and its devices. An empty
// notes list reads as the objects' own (ObjectNotesTexts::noNotes).
struct IncidentObjectTexts
{
    static constexpr Text tabNotes{"Примечания", "Ескертпелер", "Notes"};
    static constexpr Text tabLayouts{"Схемы", "Схемалар", "Layouts"};
    static constexpr Text tabDevices{"Устройства", "Құрылғылар", "Devices"};
    static constexpr Text tabZones{"Зоны", "Аймақтар", "Zones"};

    static constexpr Text allPhotos{"Все", "Барлығы", "All"};
    // Speaks of having no layouts at all, while noPhotosInCategory speaks of one category: an
    // object with facade photos alone has layouts to show, yet nothing under "Interior".
    static constexpr Text noLayouts{"Схем нет", "Схема жоқ", "No layouts"};
    static constexpr Text noPhotosInCategory{"Фото этой категории нет", "Бұл санатта фото жоқ",
                                             "No photos in this category"};
    // Russian and Kazakh share the word here, but both places are still filled, since the position
    // of a string tells its language.
    static constexpr Text previewTitle{"Фото", "Фото", "Photo"};
    // The category is singular where the tab above is plural ("Схема" and "Схемы"), so the two
    // cannot share one Text, although both concern layouts.
    static constexpr Text categoryScheme{"Схема", "Схема", "Layout"};
    static constexpr Text categoryRoom{"Комната", "Бөлме", "Room"};
    static constexpr Text categoryGeneral{"Общий вид", "Жалпы көрініс", "General view"};
    static constexpr Text categoryProfileLogo{"Логотип профиля", "Профиль логотипі",
                                              "Profile logo"};
    static constexpr Text categoryCompanyLogo{"Логотип компании", "Компания логотипі",
                                              "Company logo"};
    static constexpr Text categoryDeviceCategory{"Категория устройства", "Құрылғы санаты",
                                                 "Device category"};
    static constexpr Text categoryInterior{"Интерьер", "Интерьер", "Interior"};
    static constexpr Text categoryFacade{"Фасад", "Қасбет", "Facade"};

    static constexpr Text noDevice{"Нет устройства", "Құрылғы жоқ", "No device"};
};

} // namespace zt
