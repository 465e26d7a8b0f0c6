#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The six texts of the team editor, as typed.
struct ResponseTeamForm
{
    QString callSign;
    QString number;
    // Comma separated.
    QString phones;
    QString dislocationAddress;
    QString vehicle;
    QString vehicleRegistrationNumber;

    ZT_VALUE(ResponseTeamForm, callSign, number, phones, dislocationAddress, vehicle,
             vehicleRegistrationNumber);

    // An edited team's texts: the phones joined by ", ", the base as the service listed it.
    static ResponseTeamForm of(const ResponseTeam& team);

    // The create and edit body, keys in the service's order: every text trimmed, the phones as
    // a list.
    QJsonObject requestBody() const;
};

// The phones of a comma-separated text: split at every comma, each piece trimmed, empty pieces
// dropped.
QStringList splitPhones(const QString& text);

} // namespace zt
