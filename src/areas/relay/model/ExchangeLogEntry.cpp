#include "areas/relay/model/ExchangeLogEntry.h"

namespace zt {

QString ExchangeLogEntry::toString() const
{
    QString line = time.toLocalTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                   receiver + QStringLiteral("  ") + text;
    if (repeatCount >= 2)
        line += QStringLiteral(" ×") + QString::number(repeatCount);
    return line;
}

} // namespace zt
