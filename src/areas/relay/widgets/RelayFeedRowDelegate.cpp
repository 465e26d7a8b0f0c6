/*
 * Draws feed rows straight from the model's prepared looks, without the base class's painting.
 * sizeHint and paint rest on the same height constants, so a change to the vertical layout in one
 * must be made in the other. Both look rows up by index.row(), so the index must be a valid row of
 * the model given to the constructor.
 */
#include "areas/relay/widgets/RelayFeedRowDelegate.h"

#include "areas/relay/widgets/RelayFeedModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace zt {

namespace {

constexpr quint32 kFeedRowDivider = 0xFF1A2430;

// Sizes are in pixels because the row's lines have fixed pixel heights.
QFont feedRowFont(const QFont& base, int pixels, int weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

void drawFeedCellText(QPainter* painter, const QRect& box, const QString& text, Qt::Alignment align)
{
    // The cut is measured with the painter's current font, so callers must set the font before
    // calling.
    painter->drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

RelayFeedRowDelegate::RelayFeedRowDelegate(const RelayFeedModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QSize RelayFeedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const auto receivers = int(m_model.rows().at(index.row()).look.lines.size());
    const int width = option.rect.width() > 0 ? option.rect.width() : 600;
    // With two receivers this is 12 + 22 + 34 + 1 = 69. The last pixel is the dividing line's, and
    // the last row keeps it too, though nothing is drawn there.
    return {width, 2 * kPadding + kMainLine + receivers * kReceiverLine + 1};
}

void RelayFeedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const RelayFeedRowLook& look = m_model.rows().at(index.row()).look;
    // The fonts, pens and render hint set below must not carry over to whatever is painted next
    // with this painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    if (option.state & QStyle::State_HasFocus)
        painter->fillRect(row, colourAt(palette::white, 0.04));
    if (index.row() + 1 < m_model.rowCount())
        painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1),
                          colourAt(kFeedRowDivider));

    const int top = row.top() + kPadding;
    int left = row.left() + 4;
    const int right = row.right() - 4;

    painter->setFont(feedRowFont(option.font, 12, QFont::Normal));
    painter->setPen(colourAt(palette::secondaryText));
    drawFeedCellText(painter, QRect(left, top, kTimeColumn, kMainLine), look.time, Qt::AlignLeft);
    left += kTimeColumn;

    const QColor badge =
        look.badgeInAccent ? colourAt(accentColour()) : colourAt(palette::mutedText);
    const QRect badgeBox(left, top + 2, kBadgeWidth, kMainLine - 4);
    QPainterPath pill;
    pill.addRoundedRect(badgeBox, 4, 4);
    painter->fillPath(pill, withOpacity(badge, 0.15));
    painter->setFont(feedRowFont(option.font, 12, QFont::DemiBold));
    painter->setPen(look.badgeInAccent ? colourAt(palette::white) : badge);
    drawFeedCellText(painter, badgeBox.adjusted(3, 0, -3, 0), look.badge, Qt::AlignHCenter);
    left += kBadgeWidth + kGap;

    const QFont summaryFont = feedRowFont(option.font, 12, QFont::Normal);
    // A pixel or two over the advance: the advance is rounded, and eliding takes the exact one.
    const int summaryWidth =
        std::min(QFontMetrics(summaryFont).horizontalAdvance(look.summary) + 2, (right - left) / 2);
    painter->setFont(summaryFont);
    painter->setPen(colourAt(look.summaryColour));
    drawFeedCellText(painter, QRect(right - summaryWidth, top, summaryWidth, kMainLine),
                     look.summary, Qt::AlignRight);

    painter->setFont(feedRowFont(option.font, 13, QFont::Medium));
    painter->setPen(colourAt(palette::white));
    drawFeedCellText(painter,
                     QRect(left, top, std::max(0, right - summaryWidth - kGap - left), kMainLine),
                     look.title, Qt::AlignLeft);

    painter->setFont(feedRowFont(option.font, 12, QFont::Normal));
    // The receivers' lines start under the badge, past the time column: 74 from the row's left
    // edge.
    const int indent = row.left() + 4 + kTimeColumn;
    int y = top + kMainLine;
    for (const RelayFeedRowLook::Line& line : look.lines) {
        painter->setPen(colourAt(line.colour));
        drawFeedCellText(painter, QRect(indent, y, std::max(0, right - indent), kReceiverLine),
                         line.text, Qt::AlignLeft);
        // The first line starts at 28 and the second at 45, ending at 62; the lower padding and
        // the divider bring that to the 69 of sizeHint.
        y += kReceiverLine;
    }
    painter->restore();
}

} // namespace zt
