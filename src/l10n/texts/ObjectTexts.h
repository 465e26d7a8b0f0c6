#pragma once

#include "l10n/Text.h"

namespace zt {

// The objects list and card, and what other screens show of them.
struct ObjectTexts
{
    // The hint of a list's search field.
    static constexpr Text searchHint{"Поиск...", "Іздеу...", "Search..."};
};

} // namespace zt
