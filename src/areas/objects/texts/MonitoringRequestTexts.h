#pragma once

#include "l10n/Text.h"

namespace zt {

// The monitoring requests shown in the objects list: why a decision failed and what it did.
struct MonitoringRequestTexts
{
    // The failure of a decision the service refused, by its code.
    static constexpr Text servedElsewhereRefusal{
        "Объект обслуживает другая компания — заявка остаётся в очереди",
        "Объектіге басқа компания қызмет көрсетеді — өтінім кезекте қалады",
        "The object is served by another company — the request stays in the queue"};
    static constexpr Text reasonRequired{"Укажите причину отклонения",
                                         "Қабылдамау себебін көрсетіңіз",
                                         "Specify the rejection reason"};
    static constexpr Text actionFailed{"Не удалось выполнить действие",
                                       "Әрекетті орындау мүмкін болмады",
                                       "Could not perform the action"};

    // What a decision tells the user.
    static constexpr Text servedElsewhere{
        "Объект обслуживает другая компания — заявка остаётся в очереди",
        "Объектіге басқа компания қызмет көрсетеді — өтініш кезекте қалады",
        "The object is served by another company — the request stays in the queue"};
    static constexpr Text approveFailed{"Не удалось одобрить заявку",
                                        "Өтінішті мақұлдау мүмкін болмады",
                                        "Could not approve the request"};
    static constexpr Text rejectFailed{"Не удалось отклонить заявку",
                                       "Өтінішті қабылдамау мүмкін болмады",
                                       "Could not reject the request"};
};

} // namespace zt
