#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// One response team (a mobile crew) of the company's roster, as the service lists it. Every
// text field is its key's text form, "" when it is missing.
struct ResponseTeam
{
    QString id;
    QString callSign;
    QString number;
    // Only a list is read; a single text or anything else gives no phones.
    QStringList phones;
    QString vehicle;
    QString vehicleRegistrationNumber;
    // Only the flag true is true: "true" or 1 is not.
    bool enabled = false;
    QString employeeName;
    // The team's base, when the answer has one: an edit sends it back instead of wiping it.
    QString dislocationAddress;

    ZT_VALUE(ResponseTeam, id, callSign, number, phones, vehicle, vehicleRegistrationNumber,
             enabled, employeeName, dislocationAddress);

    static ResponseTeam fromJson(const QJsonObject& json);
};

} // namespace zt
