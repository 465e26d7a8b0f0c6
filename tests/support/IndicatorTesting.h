#pragma once

#include "areas/journal/EventIndicator.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt::testing {

// "Fire-M fire #FF6B00": one indicator on one short line, for tables of expected indicators.
inline QString brief(const EventIndicator& indicator)
{
    const QString rgb =
        QString::number(indicator.colour & 0xFFFFFFu, 16).toUpper().rightJustified(6, u'0');
    return indicator.icon + u' ' + enumName(indicator.kind) + QStringLiteral(" #") + rgb;
}

inline QStringList briefs(const QList<EventIndicator>& indicators)
{
    QStringList out;
    for (const EventIndicator& indicator : indicators)
        out.append(brief(indicator));
    return out;
}

} // namespace zt::testing
