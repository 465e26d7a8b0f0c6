#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>

#include <optional>

namespace zt::sia {

// "_HH:mm:ss,MM-dd-yyyy" of a UTC time, the year in exactly four digits.
void appendTimestamp(QByteArray& out, const QDateTime& utc);

// The first "_HH:mm:ss,MM-dd-yyyy" in a message, as a UTC time. None when there is no such
// text, and when the first one names no real time (13th month, 25th hour): a receiver's clock
// cannot be set from it.
std::optional<QDateTime> findTimestamp(QByteArrayView message);

} // namespace zt::sia
