/*
 * Draws a map marker in a fixed box: a ringed circle with an icon at the top and, when there is a
 * call sign, a rounded label under it. setLook stores the colour and the text and calls
 * lookChanged when either differs; draw reads those two fields and places everything from the
 * class's constants.
 */
#include "areas/dispatch/widgets/TeamMapMarker.h"

#include "areas/dispatch/widgets/MarkerIcon.h"
#include "base/Palette.h"
#include "kit/components/ElidedLines.h"
#include "kit/components/Surface.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace zt {

namespace {
constexpr int kTeamLabelLines = 2;
constexpr qreal kTeamLabelPadding = 3;
} // namespace

TeamMapMarker::TeamMapMarker() : MapMarker(QSizeF(kWidth, kHeight), QPointF(0.5, 1.0)) {}

void TeamMapMarker::setLook(const QColor& status, const QString& callSign)
{
    if (status == m_status && callSign == m_callSign)
        return;
    m_status = status;
    m_callSign = callSign;
    lookChanged();
}

void TeamMapMarker::draw(QPainter& painter) const
{
    // The 2 px border lies inside the 34 px circle.
    const QRectF circle((kWidth - kCircle) / 2.0 + 1, 1, kCircle - 2, kCircle - 2);
    painter.setPen(QPen(m_status, 2));
    painter.setBrush(colourAt(palette::pageBackground));
    painter.drawEllipse(circle);
    // (34 - 18) / 2 = 8, so the icon starts 8 inside the circle's square and shares the ring's
    // centre.
    const qreal iconAt = (kCircle - kIcon) / 2.0;
    drawMarkerIcon(painter, QStringLiteral("wheel"),
                   QRectF((kWidth - kCircle) / 2.0 + iconAt, iconAt, kIcon, kIcon), m_status);
    if (m_callSign.isEmpty())
        return;

    QFont font = painter.font();
    font.setPixelSize(10);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    const QStringList lines =
        elidedLines(m_callSign, font, kWidth - 2 * kTeamLabelPadding, kTeamLabelLines);
    // The lines share the room under the circle: two lines step closer than the font's leading.
    const qreal step = std::min<qreal>(metrics.height(), (kHeight - kCircle - 2.0) / lines.size());
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const qreal labelWidth = std::min<qreal>(kWidth, widest + 2 * kTeamLabelPadding);
    // The label starts 1 under the circle, at 35. The room for lines is 56 - 34 - 2 = 20, so two
    // lines step by at most 10 and the label, at most 21 high, ends no lower than 56, the bottom
    // of the box.
    const QRectF label((kWidth - labelWidth) / 2.0, kCircle + 1, labelWidth,
                       step * lines.size() + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourAt(palette::pageBackground, 0.78));
    painter.drawRoundedRect(label, 4, 4);
    painter.setFont(font);
    painter.setPen(m_status);
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF line(label.left(), label.top() + i * step, label.width(), step);
        painter.drawText(line, Qt::AlignCenter, lines[i]);
    }
}

} // namespace zt
