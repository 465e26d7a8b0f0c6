/*
 * Keeps short words and captions that are not tied to one feature, so one edit here changes a word
 * wherever its constant is read. Each is read by calling it, which gives the form of the current
 * language.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// Common words used everywhere.
struct CommonTexts
{
    static constexpr Text cancel{"Отмена", "Болдырмау", "Cancel"};
    // delete is a C++ keyword and cannot name a member, hence remove for the text "Delete".
    static constexpr Text remove{"Удалить", "Жою", "Delete"};
    static constexpr Text save{"Сохранить", "Сақтау", "Save"};
    static constexpr Text all{"Все", "Барлығы", "All"};
    static constexpr Text copy{"Скопировать", "Көшіру", "Copy"};
    static constexpr Text unnamed{"Без названия", "Атауы жоқ", "Unnamed"};
    static constexpr Text edit{"Редактировать", "Өңдеу", "Edit"};
    static constexpr Text close{"Закрыть", "Жабу", "Close"};
    static constexpr Text yes{"Да", "Иә", "Yes"};
    static constexpr Text no{"Нет", "Жоқ", "No"};
    static constexpr Text retry{"Повторить", "Қайталау", "Retry"};
    static constexpr Text refresh{"Обновить", "Жаңарту", "Refresh"};
    static constexpr Text add{"Добавить", "Қосу", "Add"};
    static constexpr Text back{"Назад", "Артқа", "Back"};
    static constexpr Text noData{"Нет данных", "Деректер жоқ", "No data"};
    static constexpr Text nothingFound{"Ничего не найдено", "Ештеңе табылмады", "Nothing found"};
    // Has no trailing space, unlike MessageTexts::errorPrefix, so a status put straight after it
    // would read "Error500".
    static constexpr Text error{"Ошибка", "Қате", "Error"};
    static constexpr Text search{"Поиск", "Іздеу", "Search"};
    static constexpr Text confirm{"Подтвердить", "Растау", "Confirm"};
    static constexpr Text on{"Вкл", "Қосулы", "On"};
    static constexpr Text off{"Выкл", "Өшірулі", "Off"};
    static constexpr Text apply{"Применить", "Қолдану", "Apply"};
};

} // namespace zt
