#pragma once

#include "l10n/Text.h"

namespace zt {

// Company administration: profile, employees, roles and rights, requests, settings, policies.
struct CompanyTexts
{
    static constexpr Text grantedObjectsFailed{"Не удалось загрузить выданные объекты",
                                               "Берілген нысандарды жүктеу мүмкін болмады",
                                               "Could not load the granted objects"};
    static constexpr Text loadFailed{"Не удалось загрузить данные компании",
                                     "Компания деректерін жүктеу мүмкін болмады",
                                     "Could not load company data"};
};

} // namespace zt
