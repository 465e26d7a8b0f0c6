#pragma once

#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

class Clock;
struct CmsEvent;

// One event a receiver took, waiting in the report log to be uploaded to the server.
struct DeliveryReport
{
    // The event's id, which is its journal entry's id.
    QString journalEntryId;
    QString objectNumber;
    // The qualified code, E132 say.
    QString code;
    int partition = 0;
    int zone = 0;
    // When the event was queued.
    QDateTime queuedAt;
    // When the receiver acknowledged it; none when it is not asked to.
    std::optional<QDateTime> deliveredAt;
    // How many times the channel sent it.
    int attempts = 1;
    // "sia-dc09" or "surgard".
    QString protocol;
    // Why the receiver kept refusing the event, which was then moved out of the queue so that
    // later alarms are not held behind it; none for an event it took.
    std::optional<QString> refusal;

    // The UTF-8 JSON object with its keys in the order of the fields above (a QJsonObject would
    // sort them); times in UTC with "Z", a missing deliveredAt as null, "refusal" only when set.
    QByteArray toJson() const;
    // Throws RelayRecordException when partition, zone or attempts is not a number. A missing
    // or unreadable queuedAt reads as the clock's time.
    static DeliveryReport fromJson(const QJsonObject& json, const Clock& clock);
    static DeliveryReport fromEvent(const CmsEvent& event, int attempts,
                                    std::optional<QDateTime> deliveredAt, QString protocol);
    // An event given up on after the receiver refused it again and again.
    static DeliveryReport refused(const CmsEvent& event, int attempts, QString reason,
                                  QString protocol);

    ZT_VALUE(DeliveryReport, journalEntryId, objectNumber, code, partition, zone, queuedAt,
             deliveredAt, attempts, protocol, refusal);
};

} // namespace zt
