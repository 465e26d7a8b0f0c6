#pragma once

#include "l10n/Text.h"

namespace zt {

struct CompanyHubsTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить хабы компании",
                                     "Компанияның хабтарын жүктеу мүмкін болмады",
                                     "Could not load the company's hubs"};
};

} // namespace zt
