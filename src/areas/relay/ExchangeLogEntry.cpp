/*
 * Formats an exchange log entry as one line in local time and hashes it by its fields.
 */
#include "areas/relay/ExchangeLogEntry.h"

namespace zt {

QString ExchangeLogEntry::toString() const
{
    QString line = time.toLocalTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                   receiver + QStringLiteral("  ") + text;
    // A single occurrence gets no mark; three end the line in " ×3".
    if (repeatCount >= 2)
        line += QStringLiteral(" ×") + QString::number(repeatCount);
    return line;
}

size_t qHash(const ExchangeLogEntry& entry, size_t seed)
{
    return qHashMulti(seed, entry.time, entry.receiver, entry.text, entry.error, entry.repeatCount);
}

} // namespace zt
