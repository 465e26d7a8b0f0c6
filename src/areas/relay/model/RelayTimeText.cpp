/*
 * Formats a moment in the machine's local zone, dropping date and milliseconds.
 */
#include "areas/relay/model/RelayTimeText.h"

namespace zt {

QString relayTimeText(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace zt
