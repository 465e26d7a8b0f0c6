#pragma once

#include "l10n/Text.h"

namespace zt {

// The dispatcher map's titles and its link-status card.
struct DispatcherMapTexts
{
    static constexpr Text dispatcherMap{"Карта диспетчера", "Диспетчер картасы", "Dispatcher map"};
    static constexpr Text responseTeamNavigation{"Навигация (ГБР)", "Навигация (ЖШТ)",
                                                 "Navigation (response team)"};
    // The link's status; the teams tab's "Online" chip shows the same word.
    static constexpr Text online{"В сети", "Желіде", "Online"};
    static constexpr Text connecting{"Подключение…", "Қосылуда…", "Connecting…"};
    static constexpr Text noConnection{"Нет связи", "Байланыс жоқ", "No connection"};
    // Follows the status text and precedes the count.
    static constexpr Text crewsOnline{
        " · экипажей онлайн: ", " · желідегі экипаж: ", " · crews online: "};
    static constexpr Text selfTrackingNote{"Самотрекинг ГБР — в мобильном приложении",
                                           "ЖШТ өз орнын мобильді қолданбада жібереді",
                                           "Response team self-tracking runs in the mobile app"};
};

} // namespace zt
