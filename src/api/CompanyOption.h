#pragma once

#include <QtCore/QHash>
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

    bool operator==(const CompanyOption&) const = default;

    QString toString() const;
};

size_t qHash(const CompanyOption& option, size_t seed = 0);

} // namespace zt
