#pragma once

#include "l10n/Text.h"

namespace zt {

// What became of one journal entry for one receiver: the notes of the diagnostics feed.
// "%1" stands where the caller's value goes.
struct RoutingTexts
{
    // The feed line's title when the entry names neither an event nor an object.
    static constexpr Text untitledEvent{"Событие", "Оқиға", "Event"};
    static constexpr Text receiverDisabled{"Выключен", "Өшірулі", "Disabled"};
    static constexpr Text channelNotRunning{"Канал не запущен", "Арна іске қосылмаған",
                                            "The channel is not running"};
    static constexpr Text duplicateQueued{"Повтор — уже в очереди", "Қайталау — кезекте бар",
                                          "Duplicate — already queued"};
    // %1 the error. Translation broke down for this receiver only; the others were served.
    static constexpr Text translationFailed{"Событие не удалось преобразовать: %1",
                                            "Оқиғаны түрлендіру мүмкін болмады: %1",
                                            "The event could not be translated: %1"};
};

} // namespace zt
