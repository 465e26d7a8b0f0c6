/*
 * Labels the dialog in which a user edits their own name and sees the system data, with one
 * message for a failed save. The entries are fixed strings without placeholders, each in Russian,
 * Kazakh and English order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The signed-in user's own profile dialog.
struct ProfileTexts
{
    static constexpr Text title{"Профиль сотрудника", "Қызметкер профилі", "Employee profile"};
    static constexpr Text personalData{"Управление персональными данными",
                                       "Жеке деректерді басқару", "Manage personal data"};
    static constexpr Text firstName{"Имя", "Аты", "First name"};
    static constexpr Text lastName{"Фамилия", "Тегі", "Last name"};
    // Capitals are part of the text, which sets this heading apart from the field labels around
    // it.
    static constexpr Text systemData{"СИСТЕМНЫЕ ДАННЫЕ", "ЖҮЙЕЛІК ДЕРЕКТЕР", "SYSTEM DATA"};
    static constexpr Text email{"Email (Почта)", "Email (пошта)", "Email"};
    // Russian and Kazakh share the same Cyrillic abbreviation; only the English entry uses Latin
    // letters.
    static constexpr Text iin{"ИИН", "ИИН", "IIN"};
    static constexpr Text saveChanges{"Сохранить изменения", "Өзгерістерді сақтау", "Save changes"};
    static constexpr Text saveFailed{"Не удалось сохранить профиль.",
                                     "Профильді сақтау мүмкін болмады.",
                                     "Could not save the profile."};
};

} // namespace zt
