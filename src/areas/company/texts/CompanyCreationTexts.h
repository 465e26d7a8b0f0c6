/*
 * Holds the wording for creating a company: field labels, the messages about the outcome and the
 * tax regime choices. Each entry gives one text in Russian, Kazakh and English, in that order, so
 * swapping two literals would show the wrong language. The members are static constexpr, so they
 * are used without an object and need no definition in a source file.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The dialog that creates a company of the user's own, and what its call answers.
struct CompanyCreationTexts
{
    static constexpr Text name{"Название компании", "Компания атауы", "Company name"};
    static constexpr Text binIin{"БИН/ИИН", "БИН/ИИН", "BIN/IIN"};
    static constexpr Text address{"Адрес", "Мекенжай", "Address"};
    // The optional mark is part of the label, here and in promoCode; fillRequired names neither
    // field.
    static constexpr Text phone{"Телефон (опционально)", "Телефон (міндетті емес)",
                                "Phone (optional)"};
    static constexpr Text promoCode{"Промокод (опционально)", "Промокод (міндетті емес)",
                                    "Promo code (optional)"};
    static constexpr Text taxRegime{"Налоговый режим", "Салық режимі", "Tax regime"};
    static constexpr Text create{"Создать", "Құру", "Create"};
    // Lists the name, BIN/IIN and address. If the set of required fields changes, this sentence
    // has to change with it in all three languages.
    static constexpr Text fillRequired{"Заполните название, БИН/ИИН и адрес",
                                       "Атауын, БИН/ИИН және мекенжайын толтырыңыз",
                                       "Fill in the name, BIN/IIN and address"};
    // A full message with advice for the user, while createFailed below is the bare statement
    // without a closing period.
    static constexpr Text createFailedTryAgain{
        "Не удалось создать компанию. Проверьте данные и попробуйте ещё раз.",
        "Компания құру мүмкін болмады. Деректерді тексеріп, қайталап көріңіз.",
        "Could not create the company. Check the details and try again."};
    static constexpr Text createdAndActive{"Компания создана и выбрана активной",
                                           "Компания құрылды және белсенді етіп таңдалды",
                                           "The company was created and set as active"};
    // The company exists but the move to it was refused: a second "Create" would make another.
    static constexpr Text createdNotActive{
        "Компания создана, но не выбрана активной. Выберите её в меню аккаунта.",
        "Компания құрылды, бірақ белсенді етіп таңдалмады. Оны тіркелгі мәзірінен таңдаңыз.",
        "The company was created but not set as active. Choose it in the account menu."};

    static constexpr Text createFailed{"Не удалось создать компанию",
                                       "Компания құру мүмкін болмады",
                                       "Could not create the company"};
    // Kept apart from createFailed: a missing id does not mean that no company was created.
    static constexpr Text noCreatedId{"Сервер не вернул id созданной компании",
                                      "Сервер құрылған компанияның id-ін қайтармады",
                                      "The server did not return the id of the created company"};

    static constexpr Text taxGeneral{"Общеустановленный", "Жалпыға бірдей белгіленген", "General"};
    static constexpr Text taxSimplified{"Упрощённый", "Оңайлатылған", "Simplified"};
    static constexpr Text taxAstanaHub{"Астана Хаб", "Астана Хаб", "Astana Hub"};
};

} // namespace zt
