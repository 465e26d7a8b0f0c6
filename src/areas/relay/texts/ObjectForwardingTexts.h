/*
 * Holds the fixed wording for showing and editing the number under which a receiver knows an
 * object, each text given in Russian, Kazakh and English. The entries are compile-time constants
 * with no state and no order of use. Some are fragments made to be joined or put into one another,
 * so a change to one has to be checked against its partner in all three languages.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The forwarding view of an object card. "%1" stands for the receiver's name or the object's
// own number: the word order differs between languages.
struct ObjectForwardingTexts
{
    static constexpr Text monitoringVia{"Мониторинг через %1", "%1 арқылы мониторинг",
                                        "Monitoring via %1"};
    static constexpr Text active{"Активный", "Белсенді", "Active"};
    static constexpr Text notProvided{"Не предоставляется", "Ұсынылмайды", "Not provided"};
    // The number row's label and the dialog's title.
    static constexpr Text numberAt{"Номер объекта у «%1»", "«%1» алушысындағы нысан нөмірі",
                                   "Object number at «%1»"};
    // The row's text when no number is entered: with an own number of 5521 it reads "Not set — our
    // own number 5521 will be sent".
    static constexpr Text numberNotSet{"Не задан — уйдёт наш номер %1",
                                       "Берілмеген — біздің нөмір %1 кетеді",
                                       "Not set — our own number %1 will be sent"};
    // Carries its own brackets because numberNotSet has none around %1: "our own number (none)
    // will be sent".
    static constexpr Text noOwnNumberInRow{"(его нет)", "(ол жоқ)", "(none)"};
    // Has no brackets, since dialogTextEnd already puts them around %1; the row's variant there
    // would give "((none))".
    static constexpr Text noOwnNumberInDialog{"его нет", "ол жоқ", "there is none"};
    // First half of one sentence. It stops in mid-sentence and keeps its trailing space, without
    // which the halves would run together.
    static constexpr Text dialogTextStart{
        "Номер, под которым объект заведён у получателя. Пусто — уйдёт ",
        "Нысан алушыда тіркелген нөмір. Бос болса — ",
        "The number the object is registered under at the receiver. If empty, "};
    // Starts in lower case to continue dialogTextStart. The sentence's only %1 is here, so the
    // number has to be filled in on this half.
    static constexpr Text dialogTextEnd{
        "наш номер (%1), и получатель такой объект не узнает.",
        "біздің нөмір (%1) кетеді, алушы мұндай нысанды танымайды.",
        "our own number (%1) is sent and the receiver will not recognise the object."};
    static constexpr Text fieldLabel{"Номер у получателя", "Алушыдағы нөмір",
                                     "Number at the receiver"};
    // A sample made of digits alone, in keeping with digitsOnly below.
    static constexpr Text fieldHint{"например 5521", "мысалы 5521", "for example 5521"};
    // A receiver takes the account as digits; anything else would be sent as typed.
    static constexpr Text digitsOnly{"Только цифры — получатель принимает номер из цифр",
                                     "Тек цифрлар — алушы цифрлардан тұратын нөмірді қабылдайды",
                                     "Digits only — the receiver takes a number made of digits"};
    // Ends in a space so that noReceiversEnd can follow directly: "see the " and "«Integration»
    // section." make one sentence.
    static constexpr Text noReceiversStart{"Приёмники сторонних пультов не настроены — раздел ",
                                           "Бөгде пульттердің қабылдағыштары бапталмаған — бөлім ",
                                           "No third-party receivers are configured — see the "};
    static constexpr Text noReceiversEnd{"«Интеграция».", "«Интеграция».",
                                         "«Integration» section."};
};

} // namespace zt
