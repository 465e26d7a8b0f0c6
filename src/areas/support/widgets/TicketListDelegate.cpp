/*
 * Paints a ticket's row by hand: ground, focus frame, bottom line and status dot, then three text
 * lines taken from TicketRowTexts. The ground depends on m_fade, which startSelectionFade()
 * replaces and setSelectionFade() then moves along. Neither of them asks for a repaint, so the
 * caller has to update the view after each step.
 */
#include "areas/support/widgets/TicketListDelegate.h"

#include "areas/support/TicketStatus.h"
#include "areas/support/widgets/TicketListModel.h"
#include "areas/support/widgets/TicketRowTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

namespace {

constexpr int kDot = 8;
constexpr int kPadding = 14;
constexpr quint32 kSelectedRow = 0xFF0B1524;

void drawLine(QPainter& painter, const QRect& box, const QString& text, int pixelSize, int weight,
              const QColor& colour)
{
    // The painter keeps this font and pen afterwards; paint() undoes them with its closing
    // restore().
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    painter.setFont(font);
    painter.setPen(colour);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace

void TicketListDelegate::startSelectionFade(std::optional<QString> entering,
                                            std::optional<QString> leaving)
{
    m_fade = SelectionFade{std::move(entering), std::move(leaving), 0};
}

void TicketListDelegate::setSelectionFade(qreal progress)
{
    m_fade.progress = progress;
}

QColor TicketListDelegate::rowFill(const QString& id, bool selected) const
{
    return colourAt(kSelectedRow, m_fade.selectedShare(id, selected));
}

void TicketListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The cast is unchecked, so the view must use a TicketListModel directly; with a proxy model
    // in between this would be undefined behaviour.
    const auto* model = static_cast<const TicketListModel*>(index.model());
    const SupportTicket& ticket = model->ticketAt(index.row());
    const TicketRowTexts texts = TicketRowTexts::of(ticket);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const QColor fill = rowFill(ticket.id, option.state & QStyle::State_Selected);
    if (fill.alpha() > 0)
        painter->fillRect(row, fill);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(colourAt(palette::border));
        // A one-pixel pen draws a rectangle one pixel past its width and height, so the frame is
        // shrunk to stay inside the row.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    painter->setPen(colourAt(palette::border));
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    painter->setPen(Qt::NoPen);
    painter->setBrush(colourAt(0xFF000000 | ticketStatusStyle(ticket.status).rgb));
    painter->drawEllipse(QRect(row.left() + kPadding, row.top() + 16, kDot, kDot));

    const int left = row.left() + kPadding + kDot + 10;
    // right() is the last pixel inside the row: for a row 300 wide at x 0 the text starts at 14 +
    // 8 + 10 = 32 and gets 299 - 14 - 32 = 253 pixels.
    const int width = row.right() - kPadding - left;
    drawLine(*painter, QRect(left, row.top() + 8, width, 20), texts.title, 14, QFont::DemiBold,
             colourAt(palette::white));
    drawLine(*painter, QRect(left, row.top() + 28, width, 18), texts.subtitle, 12, QFont::Normal,
             colourAt(palette::secondaryText));
    drawLine(*painter, QRect(left, row.top() + 46, width, 16), texts.day, 11, QFont::Normal,
             colourAt(palette::secondaryText));
    painter->restore();
}

QSize TicketListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The height never depends on the text: long lines are elided, and the last one ends at 46 +
    // 16 = 62 of the 68 pixels.
    return {option.rect.width(), rowHeight};
}

} // namespace zt
