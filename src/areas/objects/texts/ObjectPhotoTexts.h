#pragma once

#include "l10n/Text.h"

namespace zt {

// The photos of an object's card.
struct ObjectPhotoTexts
{
    static constexpr Text categoryLayout{"Схема", "Схема", "Layout"};
    static constexpr Text categoryOther{"Другое", "Басқа", "Other"};
};

} // namespace zt
