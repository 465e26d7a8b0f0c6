/*
 * Formats one exchange log entry as a line; a repeat count of 1 adds nothing, 3 adds ×3.
 */
#include "areas/relay/model/ExchangeLogEntry.h"

#include "areas/relay/model/RelayTimeText.h"

namespace zt {

QString ExchangeLogEntry::toString() const
{
    QString line =
        relayTimeText(time) + QStringLiteral("  ") + receiver + QStringLiteral("  ") + text;
    if (repeatCount >= 2)
        line += QStringLiteral(" ×") + QString::number(repeatCount);
    return line;
}

} // namespace zt
