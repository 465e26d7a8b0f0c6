#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One Contact ID event prepared for one receiver.
struct CmsEvent
{
    // A receiver's queue refuses a second event with the same id.
    QString id;
    // When the console built the event, in local time.
    QDateTime createdAt;
    // When the event happened, when the payload said.
    std::optional<QDateTime> eventAt;
    // The account number the receiver gets.
    QString objectNumber;
    // The Contact ID event code.
    int code = 0;
    // The qualifier: a restore (R) rather than a new event or opening (E).
    bool restore = false;
    // 0 when none.
    int partition = 0;
    // 0 when none.
    int zone = 0;
    std::optional<QString> hubId;
    // The back end's own event code, upper case.
    std::optional<QString> sourceCode;
    std::optional<QString> description;
    // Only the periodic link test sets it.
    bool linkTest = false;

    bool operator==(const CmsEvent&) const = default;

    // "R" or "E" and the code padded to three digits: E132, R401, E009.
    QString qualifiedCode() const;
    // The operators' log line, in Russian like the rest of the forwarding log:
    // "CmsEvent(объект=1234, E130, раздел=1, шлейф=5, источник=ALARM_INTRUSION)".
    QString toString() const;

    // One spool record. The optional fields are left out when absent, and "linkTest" unless it
    // is set, so that an ordinary record stays small.
    QJsonObject toJson() const;
    // Throws RelayRecordException on a broken record; the spool drops such a record.
    static CmsEvent fromJson(const QJsonObject& json);
};

} // namespace zt
