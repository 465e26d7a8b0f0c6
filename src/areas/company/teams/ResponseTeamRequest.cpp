#include "areas/company/teams/ResponseTeamRequest.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

QString ResponseTeamForm::toString() const
{
    return TextForm(*this).str();
}

ResponseTeamForm ResponseTeamForm::of(const ResponseTeam& team)
{
    return {team.callSign,           team.number,  team.phones.join(QStringLiteral(", ")),
            team.dislocationAddress, team.vehicle, team.vehicleRegistrationNumber};
}

QJsonObject ResponseTeamForm::requestBody() const
{
    // QJsonObject keeps its keys sorted; the order the service documents is the one written
    // here, and a JSON object's members have no order to a reader.
    return {{"callSign", callSign.trimmed()},
            {"number", number.trimmed()},
            {"phones", QJsonArray::fromStringList(splitPhones(phones))},
            {"dislocationAddress", dislocationAddress.trimmed()},
            {"vehicle", vehicle.trimmed()},
            {"vehicleRegistrationNumber", vehicleRegistrationNumber.trimmed()}};
}

QStringList splitPhones(const QString& text)
{
    QStringList phones;
    for (const QString& piece : text.split(u',')) {
        const QString phone = piece.trimmed();
        if (!phone.isEmpty())
            phones.append(phone);
    }
    return phones;
}

} // namespace zt
