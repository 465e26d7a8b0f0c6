#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

struct JournalEvent;

// What an event's badge draws: a drawing of the journal icon set, square, tinted. The filter
// chips and the journal rows draw it (EventTypeBadge); the rows paint many, so it is a value
// that a delegate can paint without a widget.
struct EventBadge
{
    // The side of a journal row's badge.
    static constexpr int kRowSize = 20;

    QString icon;
    // Logical pixels.
    int size = kRowSize;
    // 0xAARRGGBB.
    quint32 colour = 0;

    ZT_VALUE(EventBadge, icon, size, colour);
};

// The badge of an event code, as a filter chip shows it: the code's drawing, looked up
// upper-cased, in the caller's size and colour.
EventBadge badgeForCode(const QString& code, int size, quint32 colour);

// The badge of a journal row: the entry's icon, the row's size, and the row colour passed in,
// except for the codes whose badge keeps its own colour so that it reads the same on a row of
// any colour: sign-ins and sign-outs green, a lost device yellow.
EventBadge badgeForEvent(const JournalEvent& event, quint32 rowColour);

} // namespace zt
