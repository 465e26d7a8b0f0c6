#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What translation reads of a journal-entry payload, read once for every receiver it is offered
// to: only the receiver's code table, registered objects and mapping differ between them.
struct RelayPayloadReading
{
    // Upper case.
    std::optional<QString> eventCode;
    std::optional<QString> cidKey;
    std::optional<QString> hubId;
    int partition = 0;
    int zone = 0;
    // The object number's digits; none when it has none.
    std::optional<QString> objectNumber;
    std::optional<QDateTime> eventAt;
    std::optional<QString> description;
    // The payload's own id, and the date text an id is made with when it has none.
    std::optional<QString> id;
    std::optional<QString> dateText;

    ZT_VALUE(RelayPayloadReading, eventCode, cidKey, hubId, partition, zone, objectNumber, eventAt,
             description, id, dateText);

    static RelayPayloadReading read(const QJsonObject& payload);
};

} // namespace zt
