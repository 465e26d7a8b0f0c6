#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// What a zone card says of the zone's fault or alarm. The device reports these states in
// Russian only, and the console shows them so in every language.
struct ZoneStateLabel
{
    // Empty when the state names nothing to report.
    QString text{};
    // 0xAARRGGBB; 0 without a text.
    quint32 colour = 0;

    ZT_VALUE(ZoneStateLabel, text, colour);
};

// The record's "state" read as an integer: 1 to 6 name an alarm or a fault, anything else
// (absent, another number, a fraction, a word) gives no text.
ZoneStateLabel zoneStateLabel(const QJsonObject& record);

} // namespace zt
