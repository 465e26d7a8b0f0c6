/*
 * Holds the wording of the event code rule screens as compile-time constants, each given in
 * Russian, Kazakh and English, in that order. The struct has no state and no functions: a caller
 * picks a constant and puts its values where the markers stand. A marker has to appear in all
 * three languages, or the value is lost in the one without it. Product names, sample codes and the
 * letters E and R stay the same in each language, and only the words around them are translated.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The event code rules of one receiver: the rules dialog, its panel and rows, and the dialog in
// which one code's Contact ID rule is set. "%1" stands where the caller's value goes: the word
// order differs between languages.
struct EventCodeRuleTexts
{
    // %1 the receiver's display name.
    static constexpr Text rulesDialogTitle{"Правила для кодов событий · %1",
                                           "Оқиға кодтарының ережелері · %1",
                                           "Event code rules · %1"};

    // The three lists of the panel.
    static constexpr Text tabDevice{"Коды прибора", "Аспап кодтары", "Device codes"};
    static constexpr Text tabCategory{"Категории Zorvel", "Zorvel санаттары", "Zorvel categories"};
    static constexpr Text tabAll{"Все", "Барлығы", "All"};

    static constexpr Text searchHint{"Поиск по событию или коду", "Оқиға немесе код бойынша іздеу",
                                     "Search by event or code"};
    static constexpr Text customCode{"Свой код", "Өз коды", "Custom code"};
    static constexpr Text refreshCatalogue{"Обновить справочник кодов с сервера",
                                           "Кодтар анықтамалығын серверден жаңарту",
                                           "Refresh the code catalogue from the server"};
    // The text promises an order, device code before category, so it has to change together with
    // the rule lookup if that order ever does. Neighbouring literals join into one string and a
    // comma separates the languages, so each piece needs its own space before the next.
    static constexpr Text deviceCodeNote{
        "Код прибора точнее категории: получатель различает постановку из приложения, ключом и "
        "по расписанию. Правило по коду прибора перекрывает правило категории.",
        "Аспап коды санаттан дәлірек: алушы қосымшадан, кілтпен және кесте бойынша күзетке "
        "қоюды ажыратады. Аспап коды бойынша ереже санат ережесін басып озады.",
        "A device code is more precise than a category: the receiver tells apart arming from "
        "the app, by key and on schedule. A device-code rule overrides the category rule."};

    // Stands for the fallback rule, which covers codes without a rule of their own;
    // fallbackDialogTitle below names the same rule, so the two should keep one meaning.
    static constexpr Text fallbackTitle{"Код, которого нет в таблице", "Кестеде жоқ код",
                                        "Code not in the table"};
    static constexpr Text notTransmitted{"не передаётся", "берілмейді", "not transmitted"};
    static constexpr Text editCode{"Изменить код", "Кодты өзгерту", "Edit code"};
    static constexpr Text fallbackDialogTitle{"Код для неизвестных событий",
                                              "Белгісіз оқиғаларға арналған код",
                                              "Code for unknown events"};

    // %1 how many times routing has seen the code.
    static constexpr Text seenInFeed{"в потоке: %1", "ағында: %1", "seen in feed: %1"};
    // %1 the suggested rule's key, %2 why it was suggested.
    static constexpr Text suggested{"предложено %1 · %2", "ұсынылды %1 · %2", "suggested %1 · %2"};
    static constexpr Text changed{"изменено", "өзгертілді", "changed"};
    // A warning about the Contact ID code and not about the event: the receiver's catalogue does
    // not list it. codeNotInCatalogue says the same in full for a code being typed.
    static constexpr Text notInReceiverCatalogue{"нет в справочнике получателя",
                                                 "алушының анықтамалығында жоқ",
                                                 "not in the receiver catalogue"};
    static constexpr Text accept{"Принять", "Қабылдау", "Accept"};
    static constexpr Text resetToDefault{"Вернуть значение по умолчанию", "Әдепкі мәнді қайтару",
                                         "Reset to default"};
    // %1 how many known codes have no rule but a suggested one.
    static constexpr Text withoutRule{
        "Без правила: %1. Конвертер подобрал коды — проверьте и подтвердите.",
        "Ережесіз: %1. Түрлендіргіш кодтарды таңдады — тексеріп, растаңыз.",
        "Without a rule: %1. The converter picked codes — review and confirm."};
    static constexpr Text acceptAll{"Принять все", "Барлығын қабылдау", "Accept all"};

    // The dialog of one code's rule.
    static constexpr Text customEventCode{"Свой код события", "Оқиғаның өз коды",
                                          "Custom event code"};
    static constexpr Text eventCodeLabel{"Код события Zorvel", "Zorvel оқиға коды",
                                         "Zorvel event code"};
    // The sample is an event code and is not translated; only "for example" is.
    static constexpr Text eventCodeHint{"например DOOR_OPENED", "мысалы DOOR_OPENED",
                                        "for example DOOR_OPENED"};
    static constexpr Text cidCodeLabel{"Код Contact ID", "Contact ID коды", "Contact ID code"};
    // Digits alone, without a letter, because E or R is chosen separately: 132 with E makes the
    // rule key E132.
    static constexpr Text cidCodeHint{"например 132", "мысалы 132", "for example 132"};
    // Asks for a code without naming one, while codeNotInCatalogue names the code that was typed:
    // with E121 it begins "Code E121 is missing from the receiver catalogue".
    static constexpr Text enterCatalogueCode{"Введите код из справочника получателя",
                                             "Алушының анықтамалығынан кодты енгізіңіз",
                                             "Enter a code from the receiver catalogue"};
    // %1 the rule key of the code typed, such as E121.
    static constexpr Text codeNotInCatalogue{
        "Кода %1 нет в справочнике получателя — он его не разберёт",
        "%1 коды алушының анықтамалығында жоқ — ол оны талдай алмайды",
        "Code %1 is missing from the receiver catalogue — it will not be parsed"};
    // The letter is the one that begins a rule key such as E121, so it stays Latin in all three
    // languages.
    static constexpr Text eventChoice{"E — событие", "E — оқиға", "E — event"};
    static constexpr Text restoreChoice{"R — восстановление", "R — қалпына келтіру", "R — restore"};
    static constexpr Text forwardToConsole{"Передавать в сторонний пульт", "Бөгде пультке беру",
                                           "Forward to the third-party console"};
};

} // namespace zt
