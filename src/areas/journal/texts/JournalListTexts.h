/*
 * Holds the wordings of the journal table in Russian, Kazakh and English, in that order. They
 * cover the column titles, the line that tells how far the list has loaded, and the actions
 * offered on a row.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The journal table: its column titles, its footer and its row actions.
struct JournalListTexts
{
    // When the notification came, as opposed to columnEventAt, which is when the event itself took
    // place. The two titles must stay distinguishable in each language.
    static constexpr Text columnNotifiedAt{"Время уведомления", "Хабарлау уақыты", "Notified at"};
    static constexpr Text columnHubId{"ID хаба", "Хаб ID", "Hub ID"};
    static constexpr Text columnObjectNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    static constexpr Text columnObjectName{"Название", "Атауы", "Name"};
    static constexpr Text columnEvent{"Событие", "Оқиға", "Event"};
    static constexpr Text columnAddress{"Адрес", "Мекенжай", "Address"};
    static constexpr Text columnEventAt{"Время события", "Оқиға уақыты", "Event time"};

    // For an empty list, while allLoaded speaks of a list that has reached its end.
    static constexpr Text noEvents{"Нет событий", "Оқиға жоқ", "No events"};
    static constexpr Text loadingMore{"Подгружаем события...", "Оқиғалар жүктелуде...",
                                      "Loading more events..."};
    static constexpr Text allLoaded{"Все события загружены", "Барлық оқиға жүктелді",
                                    "All events loaded"};
    // The counterpart of onlyThisCode: one takes the code filter off, the other puts it on, so
    // reword them as a pair.
    static constexpr Text removeCodeFilter{"Снять фильтр по этому типу события",
                                           "Осы оқиға түрі бойынша сүзгіні алу",
                                           "Remove the filter for this event type"};
    static constexpr Text onlyThisCode{"Показать только такие события",
                                       "Тек осындай оқиғаларды көрсету",
                                       "Show only events like this"};
    static constexpr Text showOnMap{"Показать на карте", "Картада көрсету", "Show on map"};
    static constexpr Text incidentHistory{"История инцидента", "Инцидент тарихы",
                                          "Incident history"};
    // Also the caption of the link in the event location dialog, so a longer wording widens that
    // footer too.
    static constexpr Text openInGoogleMaps{"Открыть в Google Maps", "Google Maps-та ашу",
                                           "Open in Google Maps"};
    // %1 is the object's number.
    static constexpr Text objectCaption{"Объект %1", "%1 нысаны", "Object %1"};
};

} // namespace zt
