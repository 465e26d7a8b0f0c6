#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// One entry of the account menu's company list.
struct CompanyOption
{
    QString companyId;
    QString companyName;
    std::optional<QString> companyLogoUrl;
    // The company of the current session.
    bool current = false;
    // The user's personal space rather than a company.
    bool personal = false;

    ZT_VALUE(CompanyOption, companyId, companyName, companyLogoUrl, current, personal);
};

} // namespace zt
