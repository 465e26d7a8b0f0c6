#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One entry of the account menu's company list: a company, or the user's personal account.
struct CompanyOption
{
    // The value as text; empty when absent (only the personal account may have none).
    QString companyId;
    // Plain text: control characters become blanks, and surrounding blanks go.
    QString companyName;
    std::optional<QString> companyLogoUrl;
    // The company of the current session.
    bool current = false;
    // The user's personal space rather than a company; only the JSON true counts.
    bool personal = false;

    // What tells one option from another: "#personal" for the personal account, else the id.
    QString key() const;

    // The session's company id (empty without one) and whether the session is personal.
    static CompanyOption fromJson(const QJsonObject& object, const QString& sessionCompanyId,
                                  bool personalSession);

    ZT_VALUE(CompanyOption, companyId, companyName, companyLogoUrl, current, personal);
};

} // namespace zt
