/*
 * Words the company's incident rules: a count for each category, the notice for an empty
 * catalogue, and the reset with its question and two outcomes. The count is a template whose
 * placeholders are numbered because the languages order them differently. With 3 of 10 events,
 * English gives «Incidents: 3 of 10», while Kazakh puts the 10 before the 3.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The incident rules of the company: the card of categories and its reset.
struct IncidentRulesTexts
{
    // %1 the events with incidents, %2 all events of the category.
    static constexpr Text incidentCount{"Инциденты: %1 из %2", "Инциденттер: %2 ішінен %1",
                                        "Incidents: %1 of %2"};
    static constexpr Text emptyCatalogue{"Каталог событий для устройств компании пуст.",
                                         "Компания құрылғыларына арналған оқиғалар каталогы бос.",
                                         "The event catalogue for the company devices is empty."};
    static constexpr Text restoreDefaults{"Восстановить по умолчанию",
                                          "Әдепкі бойынша қалпына келтіру", "Restore defaults"};
    // Names the consequence as well as the action, because the reset deletes all rules of the
    // company and not just those of one category.
    static constexpr Text restoreQuestion{
        "Восстановить обработку событий по умолчанию? Все правила компании будут удалены.",
        "Оқиғаларды өңдеуді әдепкі бойынша қалпына келтіру керек пе? Компанияның барлық ережелері "
        "жойылады.",
        "Restore default event handling? All company rules will be deleted."};
    static constexpr Text restored{"Настройки событий восстановлены по умолчанию.",
                                   "Оқиға баптаулары әдепкі бойынша қалпына келтірілді.",
                                   "Event settings restored to defaults."};
    // Counterpart of restored; one of the two closes a reset that the user confirmed.
    static constexpr Text restoreFailed{"Не удалось сбросить настройки.",
                                        "Баптауларды қалпына келтіру мүмкін болмады.",
                                        "Could not reset the settings."};
};

} // namespace zt
