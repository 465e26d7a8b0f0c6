#pragma once

#include "areas/monitoring/EventHistoryRowLook.h"

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QPainter;

namespace zt {

// How one event of a timeline is drawn: a rounded box with a stripe in the row's colour, the
// time, the icon, the text and the user. Painted, not built of widgets, so that thousands of
// rows cost only the ones on screen.
class EventHistoryRow
{
public:
    static constexpr int kGap = 4;
    static constexpr int kStripe = 3;
    static constexpr int kTimeWidth = 62;
    static constexpr int kIcon = 16;
    static constexpr int kMainLines = 6;
    static constexpr int kUserLines = 2;

    // The box's height for that width, its 4 px gap below not included.
    static int boxHeight(const EventHistoryRowLook& look, int width, const QFont& base);
    // Draws the box in the top of the rect, boxHeight() high.
    static void paint(QPainter& painter, const QRect& box, const EventHistoryRowLook& look,
                      bool highlighted, const QFont& base);

    static QColor background(const EventHistoryRowLook& look, bool highlighted, quint32 accent);
    static QColor stripe(const EventHistoryRowLook& look, bool highlighted, quint32 accent);
    static QColor timeColour(const EventHistoryRowLook& look);
};

} // namespace zt
