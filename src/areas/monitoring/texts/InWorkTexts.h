/*
 * Holds the wording for finishing incidents in work, one by one or all at once, as compile-time
 * constants, where each Text gives its phrase in Russian, Kazakh and English, in that order, so a
 * change of meaning has to be made in all three strings.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The page of the incidents in work; its column captions are the queue's.
struct InWorkTexts
{
    static constexpr Text empty{"Нет инцидентов в работе", "Жұмыстағы инцидент жоқ",
                                "No incidents in progress"};
    static constexpr Text selectIncident{"Выберите инцидент в работе",
                                         "Жұмыстағы инцидентті таңдаңыз",
                                         "Select an incident in progress"};
    static constexpr Text finishAll{"✓ ЗАВЕРШИТЬ ВСЕ", "✓ БАРЛЫҒЫН АЯҚТАУ", "✓ FINISH ALL"};
    static constexpr Text finishAllQuestion{"Завершить ВСЕ инциденты в работе?",
                                            "Жұмыстағы БАРЛЫҚ инцидентті аяқтау керек пе?",
                                            "Finish ALL incidents in progress?"};
    static constexpr Text allFinished{"Все инциденты в работе завершены.",
                                      "Жұмыстағы барлық инцидент аяқталды.",
                                      "All incidents in progress were finished."};
    // One answer covers two cases, no cause to finish with and an error, so the phrase alone does
    // not tell the operator which of them happened.
    static constexpr Text finishAllFailed{
        "Не удалось завершить (нет причин или ошибка).",
        "Аяқтау мүмкін болмады (себеп жоқ немесе қате).",
        "Could not finish (no reasons available, or an error occurred)."};
};

} // namespace zt
