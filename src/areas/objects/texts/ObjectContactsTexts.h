/*
 * Words the object's contact persons from the list through viewing and editing to adding and
 * deleting. Most entries are plain labels, but the phone label and the notification hint are built
 * from pieces. Loading, saving and deleting each have a failure text of their own, so the user
 * learns which step did not succeed.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The object's contact persons: the panel, the card, the editor and the add dialog.
struct ObjectContactsTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить контакты",
                                     "Байланыстарды жүктеу мүмкін болмады",
                                     "Could not load contacts"};
    // Applies when contacts exist but none is chosen; noContacts is for an empty list.
    static constexpr Text selectContact{"Выберите контакт", "Байланысты таңдаңыз",
                                        "Select a contact"};
    static constexpr Text noContacts{"Контактов пока нет", "Әзірге байланыстар жоқ",
                                     "No contacts yet"};
    static constexpr Text addContact{"Добавить контактное лицо", "Байланыс тұлғасын қосу",
                                     "Add a contact person"};
    // A question to be answered before anything is removed; deleteFailed is the message if the
    // removal then does not succeed.
    static constexpr Text deleteTitle{"Удалить контакт?", "Байланысты жою керек пе?",
                                      "Delete the contact?"};
    static constexpr Text deleteFailed{"Не удалось удалить контакт",
                                       "Байланысты жою мүмкін болмады",
                                       "Could not delete the contact"};
    static constexpr Text edit{"Редактировать", "Өңдеу", "Edit"};
    static constexpr Text firstName{"Имя", "Аты", "First name"};
    // The first phone carries no number. Later ones use laterPhone, whose trailing space precedes
    // the position, so the second reads "Phone 2".
    static constexpr Text phone{"Телефон", "Телефон", "Phone"};
    // Followed by the phone's position, from 2.
    static constexpr Text laterPhone{"Телефон ", "Телефон ", "Phone "};
    static constexpr Text email{"Электронная почта", "Электрондық пошта", "Email"};
    static constexpr Text deleteProfile{"Удалить профиль", "Профильді жою", "Delete profile"};
    // Abandons the edit, while removePhone drops a single phone from it.
    static constexpr Text cancelEditing{"Отменить", "Бас тарту", "Cancel"};
    static constexpr Text lastName{"Фамилия", "Тегі", "Last name"};
    static constexpr Text notify{"Сообщать об инцидентах", "Инциденттер туралы хабарлау",
                                 "Notify about incidents"};
    // First half of one sentence, ending in a space so that notifyHintEnd can follow directly. In
    // English the whole reads "If selected, this person contacts will be shown while handling an
    // incident".
    static constexpr Text notifyHintStart{"Если выбрано, контакты лица будут отображаться при ",
                                          "Таңдалса, тұлғаның байланыстары ",
                                          "If selected, this person contacts will be shown while "};
    // The halves are split where each language allows it: the Kazakh verb for "shown" comes here,
    // at the end, while Russian and English have it in the first half. Neither half can be
    // translated alone.
    static constexpr Text notifyHintEnd{
        "обработке инцидента", "инцидентті өңдеу кезінде көрсетіледі", "handling an incident"};
    static constexpr Text removePhone{"Убрать", "Алып тастау", "Remove"};
    static constexpr Text save{"Сохранить", "Сақтау", "Save"};
    static constexpr Text saveFailed{"Не удалось сохранить контакт",
                                     "Байланысты сақтау мүмкін болмады",
                                     "Could not save the contact"};
    // Describes the process as the dialog's title, whereas addContact is the command that leads to
    // it; Kazakh uses one wording for both.
    static constexpr Text dialogTitle{"Добавление контактного лица", "Байланыс тұлғасын қосу",
                                      "Adding a contact person"};
};

} // namespace zt
