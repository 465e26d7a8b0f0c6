/*
 * Reads a company engineer and builds the texts that show one. Names stay as sent in the fields
 * and are trimmed only when displayName joins them; choiceText builds on that result.
 */
#include "areas/devices/access/CompanyEngineer.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QStringList>

namespace zt {

CompanyEngineer CompanyEngineer::fromJson(const QJsonObject& map)
{
    return {.email = jsonText(map.value(QStringLiteral("email"))),
            .firstName = json::textOrNone(map, "firstName"),
            .lastName = json::textOrNone(map, "lastName")};
}

QString CompanyEngineer::displayName() const
{
    QStringList parts;
    for (const std::optional<QString>& name : {firstName, lastName}) {
        // An absent name and a blank one are skipped alike: " A " with no last name gives "A",
        // without a trailing space.
        const QString trimmed = name.value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.isEmpty() ? email : parts.join(u' ');
}

QString CompanyEngineer::choiceText() const
{
    return displayName() + QStringLiteral(" · ") + email;
}

QString CompanyEngineer::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
