/*
 * Lays out and paints a small card with a label and minutes on its first line and an address under
 * it. The height and the list of shortened texts are settled before the painter is checked, so
 * measuring and drawing answer the same height.
 */
#include "areas/dispatch/widgets/TeamTaskCard.h"

#include "areas/dispatch/widgets/PanelText.h"
#include "kit/components/Surface.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace zt {

namespace {
constexpr qreal kTaskPadding = 8;
constexpr int kTaskAddressLines = 2;
} // namespace

qreal teamTaskCard(QPainter* painter, const TeamTaskLook& task, const QPointF& at, qreal width,
                   const QFont& base, QStringList* cut)
{
    const QColor colour = colourAt(task.colour);
    const QFont statusFont = panelFont(base, 10, QFont::Black);
    const QFont minutesFont = panelFont(base, 10, QFont::Normal);
    const QFont addressFont = panelFont(base, 11, QFont::Normal);
    const qreal inner = width - 2 * kTaskPadding;
    const qreal firstLine = QFontMetricsF(statusFont).lineSpacing();
    const qreal minutesWidth =
        task.minutes.isEmpty() ? 0 : QFontMetricsF(minutesFont).horizontalAdvance(task.minutes) + 1;
    qreal y = at.y() + kTaskPadding;
    const qreal addressTop = y + firstLine + 3;
    // Measured without a painter first, because the card's background needs the height before the
    // text is drawn over it. Only this call gets cut, so an address is listed once even when it is
    // drawn afterwards.
    const qreal address = task.address.isEmpty()
                              ? 0
                              : panelLines(nullptr, task.address, addressFont, {}, inner,
                                           kTaskAddressLines, Qt::white, cut);
    // The gap of 3 counts only with an address: a first line of 12 and an address of 26 give 8 +
    // 12 + 3 + 26 + 8 = 57, without the address 8 + 12 + 8 = 28.
    const qreal height = kTaskPadding + firstLine + (address > 0 ? 3 + address : 0) + kTaskPadding;
    const qreal labelRoom = inner - minutesWidth - 6;
    // Tests against the same room that the drawing below elides to, so the tooltip lists the label
    // when it is shortened.
    if (cut && QFontMetricsF(statusFont).horizontalAdvance(task.label) > labelRoom)
        cut->append(task.label);
    if (!painter)
        return height;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card(at.x() + 0.5, at.y() + 0.5, width - 1, height - 1);
    painter->setPen(QPen(withOpacity(colour, 0.22), 1));
    painter->setBrush(withOpacity(colour, 0.08));
    painter->drawRoundedRect(card, 8, 8);
    const qreal left = at.x() + kTaskPadding;
    painter->setFont(statusFont);
    painter->setPen(colour);
    painter->drawText(QRectF(left, y, labelRoom, firstLine), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(statusFont).elidedText(task.label, Qt::ElideRight, labelRoom));
    if (minutesWidth > 0) {
        painter->setFont(minutesFont);
        painter->setPen(Qt::white);
        painter->drawText(QRectF(left + inner - minutesWidth, y, minutesWidth, firstLine),
                          Qt::AlignRight | Qt::AlignVCenter, task.minutes);
    }
    if (address > 0)
        panelLines(painter, task.address, addressFont, {left, addressTop}, inner, kTaskAddressLines,
                   Qt::white);
    painter->restore();
    return height;
}

} // namespace zt
