#pragma once

#include "areas/relay/routing/RelayFeedEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// What one feed row shows of a routed event, worded in the language of the moment: its time,
// the code badge, the title, the sent summary and one line per receiver. Colours as 0xAARRGGBB.
struct RelayFeedRowLook
{
    struct Line
    {
        QString text;
        quint32 colour = 0;
        bool operator==(const Line&) const = default;
    };

    QString time;
    // The one code every receiver got the event under, "mixed", or "—" when none got it.
    QString badge;
    // In the accent (of the moment it is painted) once some receiver got the event, grey
    // otherwise.
    bool badgeInAccent = false;
    QString title;
    // "1 of 2 sent": grey when every receiver got it, amber otherwise.
    QString summary;
    quint32 summaryColour = 0;
    // "Receiver: queued", blue once delivered and grey before, in routing order.
    QList<Line> lines;

    bool operator==(const RelayFeedRowLook&) const = default;

    static RelayFeedRowLook of(const RelayFeedEntry& entry);
};

} // namespace zt
