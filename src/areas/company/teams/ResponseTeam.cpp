/*
 * Builds a team from one JSON object, filling in defaults for missing or unexpected values instead
 * of failing. Texts go through jsonText, phones one by one through phoneText.
 */
#include "areas/company/teams/ResponseTeam.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

QString ResponseTeam::toString() const
{
    return TextForm(*this).str();
}

namespace {

QString teamText(const QJsonObject& json, const char* key)
{
    return jsonText(json.value(QLatin1String(key)));
}

// A phone that is null is listed as the word, so that the list keeps its length and order.
QString phoneText(const QJsonValue& value)
{
    if (value.isNull())
        return QStringLiteral("null");
    // A nested object or array is kept as its JSON text, so it holds its place in the list like
    // any other phone.
    if (value.isObject() || value.isArray())
        return compactJson(value);
    return jsonText(value);
}

} // namespace

ResponseTeam ResponseTeam::fromJson(const QJsonObject& json)
{
    ResponseTeam team;
    team.id = teamText(json, "id");
    team.callSign = teamText(json, "callSign");
    team.number = teamText(json, "number");
    const QJsonValue phones = json.value(QStringLiteral("phones"));
    // A list of "12" and null gives two entries, the second being the word "null".
    if (phones.isArray()) {
        for (const QJsonValue& phone : phones.toArray())
            team.phones.append(phoneText(phone));
    }
    team.vehicle = teamText(json, "vehicle");
    team.vehicleRegistrationNumber = teamText(json, "vehicleRegistrationNumber");
    // A missing key gives an undefined value, which does not equal true, so the team counts as not
    // enabled.
    team.enabled = json.value(QStringLiteral("enabled")) == QJsonValue(true);
    team.employeeName = teamText(json, "employeeName");
    team.dislocationAddress = teamText(json, "dislocationAddress");
    return team;
}

} // namespace zt
