#pragma once

#include "l10n/Text.h"

namespace zt {

// The live-channel banners.
struct RealtimeTexts
{
    // The title of a quiet banner that came without one.
    static constexpr Text notice{"УВЕДОМЛЕНИЕ", "ХАБАРЛАМА", "NOTICE"};
    static constexpr Text connected{"Связь установлена", "Байланыс орнатылды", "Connected"};
    static constexpr Text connectedDetail{"Тревоги и события приходят в реальном времени.",
                                          "Дабылдар мен оқиғалар нақты уақытта келеді.",
                                          "Alarms and events arrive in real time."};
};

} // namespace zt
