#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

// One line of the exchange log with a receiver. A line that comes in again right after itself
// is counted rather than repeated.
struct ExchangeLogEntry
{
    // Local date and time.
    QDateTime time;
    // The receiver's display name when its channel was started.
    QString receiver;
    QString text;
    bool error = false;
    // At least 1.
    int repeatCount = 1;

    bool operator==(const ExchangeLogEntry&) const = default;

    // "09:05:07  Receiver  text ×3": what "Copy" puts on the clipboard, so the error flag stays
    // out of it.
    QString toString() const;
};

} // namespace zt
