#pragma once

#include "l10n/Text.h"

namespace zt {

// The events journal and incident history: filters, export, columns.
struct JournalTexts
{
    // The service refused the event-code dictionary or sent something that is not one.
    static constexpr Text eventCodeDictionaryFailed{"Не удалось получить справочник кодов событий",
                                                    "Оқиға кодтарының анықтамалығы алынбады",
                                                    "Could not get the event code dictionary"};
};

} // namespace zt
