/*
 * Paints a one-line day caption straight onto a given painter, with no widget or state of its own.
 */
#include "areas/monitoring/widgets/EventDayHeader.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

QString EventDayHeader::shownLabel(const QString& label)
{
    QString shown = label;
    // An empty label has no first letter to replace and is returned as it is.
    if (!shown.isEmpty())
        shown[0] = shown.at(0).toUpper();
    return shown;
}

void EventDayHeader::paint(QPainter& painter, const QRect& bar, const QString& label)
{
    // The painter is the caller's, so its font and pen are put back at the end.
    painter.save();
    painter.fillRect(bar, colourAt(palette::pageBackground));
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(colourAt(palette::secondaryText));
    painter.drawText(
        bar, Qt::AlignCenter,
        painter.fontMetrics().elidedText(shownLabel(label), Qt::ElideRight, bar.width()));
    painter.restore();
}

} // namespace zt
