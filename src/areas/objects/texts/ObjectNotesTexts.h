#pragma once

#include "l10n/Text.h"

namespace zt {

// The read-only list of an object's notes.
struct ObjectNotesTexts
{
    static constexpr Text title{"Примечания", "Ескертпелер", "Notes"};
    static constexpr Text noNotes{"Примечаний нет", "Ескертпе жоқ", "No notes"};
    static constexpr Text loadFailed{"Не удалось загрузить примечания",
                                     "Ескертпелерді жүктеу мүмкін болмады", "Could not load notes"};
    // Followed by the time; Kazakh puts its words after it.
    static constexpr Text validUntil{"действует до %1", "%1 дейін жарамды", "valid until %1"};
    static constexpr Text expired{"срок истёк", "мерзімі өтті", "expired"};
    // The line under a note of its own, followed by the date; Kazakh puts its words after it.
    static constexpr Text validUntilDate{"Действует до %1", "%1 дейін жарамды", "Valid until %1"};
    static constexpr Text expiredOnDate{"Срок истёк %1", "Мерзімі өтті %1", "Expired %1"};
};

} // namespace zt
