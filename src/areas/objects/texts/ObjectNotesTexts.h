/*
 * Holds what the notes list, the card's tab and the note dialog say, with each phrase in Russian,
 * Kazakh and English order. Most are shown as they stand, but validUntil, validUntilDate and
 * expiredOnDate carry a %1 that has to be replaced before display, or the operator sees the mark
 * itself. The replacement belongs to the code that uses the text, because a Text here holds only
 * the pattern.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// An object's notes: the read-only list, the card's tab and the note dialog.
struct ObjectNotesTexts
{
    static constexpr Text title{"Примечания", "Ескертпелер", "Notes"};
    static constexpr Text noNotes{"Примечаний нет", "Ескертпе жоқ", "No notes"};
    static constexpr Text loadFailed{"Не удалось загрузить примечания",
                                     "Ескертпелерді жүктеу мүмкін болмады", "Could not load notes"};
    // Followed by the time; Kazakh puts its words after it.
    static constexpr Text validUntil{"действует до %1", "%1 дейін жарамды", "valid until %1"};
    // Has no %1, unlike validUntil beside it, so there is no place in it for a time.
    static constexpr Text expired{"срок истёк", "мерзімі өтті", "expired"};
    // The line under a note of its own, followed by the date; Kazakh puts its words after it.
    static constexpr Text validUntilDate{"Действует до %1", "%1 дейін жарамды", "Valid until %1"};
    // The date comes last in all three languages here, yet it still goes in through %1 rather than
    // being appended: "Expired %1" with 05.03.2030 gives "Expired 05.03.2030".
    static constexpr Text expiredOnDate{"Срок истёк %1", "Мерзімі өтті %1", "Expired %1"};

    static constexpr Text addNote{"Добавить примечание", "Ескертпе қосу", "Add note"};
    static constexpr Text editTooltip{"Редактировать", "Өңдеу", "Edit"};
    static constexpr Text deleteTooltip{"Удалить", "Жою", "Delete"};
    static constexpr Text selectNote{"Выберите примечание из списка",
                                     "Тізімнен ескертпені таңдаңыз", "Select a note from the list"};
    static constexpr Text noteTextCaption{"Текст примечания", "Ескертпе мәтіні", "Note text"};
    static constexpr Text validityCaption{"Действует до", "Дейін жарамды", "Valid until"};
    // The longer form of validityCaption, for a note that goes away by itself when its time is up.
    // The two must stay distinct, since the words in brackets warn of the deletion.
    static constexpr Text validityAutoDeleteCaption{"Действует до (удалить автоматически)",
                                                    "Дейін жарамды (автоматты жою)",
                                                    "Valid until (delete automatically)"};
    static constexpr Text authorCaption{"Автор", "Авторы", "Author"};
    static constexpr Text deleteQuestion{"Удалить примечание?", "Ескертпені жою керек пе?",
                                         "Delete the note?"};
    static constexpr Text added{"Примечание добавлено.", "Ескертпе қосылды.", "Note added."};
    // Does not say what could not be added, and updateFailed and deleteFailed are just as bare, so
    // they make sense only where the operator can see that a note is meant.
    static constexpr Text addFailed{"Не удалось добавить.", "Қосу мүмкін болмады.",
                                    "Could not add."};
    static constexpr Text updated{"Примечание обновлено.", "Ескертпе жаңартылды.", "Note updated."};
    static constexpr Text updateFailed{"Не удалось обновить.", "Жаңарту мүмкін болмады.",
                                       "Could not update."};
    static constexpr Text deleted{"Примечание удалено.", "Ескертпе жойылды.", "Note deleted."};
    static constexpr Text deleteFailed{"Не удалось удалить.", "Жою мүмкін болмады.",
                                       "Could not delete."};

    static constexpr Text editNote{"Редактировать примечание", "Ескертпені өңдеу", "Edit note"};
    // An invitation to type, worded as an instruction, whereas noteTextCaption names the field.
    static constexpr Text textHint{"Запишите здесь необходимую информацию",
                                   "Қажетті ақпаратты осында жазыңыз",
                                   "Write the necessary information here"};
    static constexpr Text dateCaption{"Дата", "Күні", "Date"};
    static constexpr Text deleteAutomatically{"Удалять автоматически", "Автоматты түрде жою",
                                              "Delete automatically"};
};

} // namespace zt
