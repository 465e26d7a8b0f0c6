#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

class QPainter;

namespace zt {

// The bar over one day of a timeline: the day's caption, first letter upper case, centred in
// grey on the page's black.
class EventDayHeader
{
public:
    static constexpr int kHeight = 30;

    static QString shownLabel(const QString& label);
    static void paint(QPainter& painter, const QRect& bar, const QString& label);
};

} // namespace zt
