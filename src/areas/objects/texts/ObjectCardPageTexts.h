#pragma once

#include "l10n/Text.h"

namespace zt {

// The narrow list beside the object card.
struct ObjectCardPageTexts
{
    static constexpr Text backToList{"Назад к списку", "Тізімге оралу", "Back to the list"};
    // An object without a name, wherever it is shown.
    // Followed by the object's number.
    static constexpr Text numberPrefix{"Номер ", "Нөмір ", "Number "};
    // Followed by the object's device id.
    static constexpr Text hubIdPrefix{"ID хаба ", "Хаб ID ", "Hub ID "};
};

} // namespace zt
