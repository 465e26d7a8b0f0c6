#pragma once

#include "l10n/Text.h"

namespace zt {

// The card that shows on a small map where an incident's alarm came from.
struct AlarmOriginTexts
{
    static constexpr Text caption{"ОТКУДА ТРЕВОГА", "ДАБЫЛ ҚАЙДАН", "ALARM ORIGIN"};
    static constexpr Text openInGoogleMaps{"Открыть в Google Maps", "Google Maps-та ашу",
                                           "Open in Google Maps"};
    static constexpr Text zoomIn{"Приблизить", "Жақындату", "Zoom in"};
    static constexpr Text zoomOut{"Отдалить", "Алыстату", "Zoom out"};
};

} // namespace zt
