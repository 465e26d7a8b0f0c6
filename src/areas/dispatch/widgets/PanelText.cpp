/*
 * Measures and paints the short texts of the panel's rows. Line breaking and height come out the
 * same with or without a painter, and texts that lose words are gathered in a list for the tooltip
 * to show.
 */
#include "areas/dispatch/widgets/PanelText.h"

#include "kit/components/ElidedLines.h"
#include "kit/components/OutsideText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace zt {

QFont panelFont(const QFont& base, int pixelSize, int weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

qreal panelLines(QPainter* painter, const QString& text, const QFont& font, const QPointF& at,
                 qreal width, int maxLines, const QColor& colour, QStringList* cut)
{
    const QStringList lines = elidedLines(text, font, width, maxLines);
    // Joining the lines with blanks and simplifying both sides evens out line breaks and repeated
    // blanks, so text merely wrapped at a blank does not count as cut.
    if (cut && !lines.isEmpty() && lines.join(QLatin1Char(' ')).simplified() != text.simplified())
        cut->append(text);
    const qreal step = QFontMetricsF(font).lineSpacing();
    // The font and pen set here stay on the painter afterwards.
    if (painter) {
        painter->setFont(font);
        painter->setPen(colour);
        for (int i = 0; i < lines.size(); ++i)
            painter->drawText(QRectF(at.x(), at.y() + i * step, width, step),
                              Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    return step * lines.size();
}

bool showCutTextToolTip(QHelpEvent* event, QAbstractItemView* view, const QStringList& cut)
{
    if (cut.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), plainToolTip(cut.join(QLatin1Char('\n'))), view);
    return true;
}

} // namespace zt
