#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// An installation engineer of the company, as the list of those who may be assigned gives them.
struct CompanyEngineer
{
    QString email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;

    // "email" as text ("" when absent); the names as sent, none when absent or null. The
    // answer's "id" and "phoneNumber" are not kept.
    static CompanyEngineer fromJson(const QJsonObject& map);

    // The trimmed first and last names that are not empty, joined by one space; the e-mail when
    // neither is.
    QString displayName() const;
    // What the assign dialog offers: the display name + " · " + the e-mail.
    QString choiceText() const;

    ZT_VALUE(CompanyEngineer, email, firstName, lastName);
};

} // namespace zt
