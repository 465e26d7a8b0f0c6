/*
 * Draws the rows of the history and tells the view how tall each one is. Both jobs read the rows
 * and entries straight from the model and use the index for its row number alone. heightOf() adds
 * up the same constants by which paint() moves down the line, so a change to one needs the same
 * change in the other, or texts overlap or leave gaps. drawPart() draws each piece of text and
 * returns where the next one may start.
 */
#include "areas/monitoring/widgets/IncidentHistoryDelegate.h"

#include "areas/monitoring/widgets/IncidentHistoryModel.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

namespace {

constexpr int kDot = 8;
constexpr int kGap = 8;
// A service text longer than a line can show is cut before it is measured.
constexpr qsizetype kRoom = 300;

QFont fontOf(const QFont& base, int pixelSize, int weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Draws the text from x up to the right edge, cut with "…"; gives the x after it and the gap.
int drawPart(QPainter& painter, const QRect& line, int x, const QString& text, const QFont& font,
             const QColor& colour)
{
    // With no text or no room left, x comes back unchanged, without the gap.
    if (text.isEmpty() || x >= line.right())
        return x;
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text.left(kRoom), Qt::ElideRight, line.right() - x);
    const int width = metrics.horizontalAdvance(shown);
    painter.drawText(QRect(x, line.top(), width + 1, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    return x + width + kGap;
}

} // namespace

// The model is held by reference, so it must outlive the delegate.
IncidentHistoryDelegate::IncidentHistoryDelegate(const IncidentHistoryModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

int IncidentHistoryDelegate::heightOf(const IncidentHistoryModel& model, int row)
{
    // A row outside the model takes no space.
    if (row < 0 || row >= model.rows().size())
        return 0;
    const IncidentHistoryRow& line = model.rows().at(row);
    // The first caption is 0 + 18 + 8 = 26 high, a later one 16 + 18 + 8 = 42.
    if (line.kind == IncidentHistoryRow::Kind::dayCaption)
        return (row == 0 ? 0 : kCaptionAbove) + kCaptionText + kCaptionBelow;
    const IncidentHistoryEntry& entry = model.entries().at(line.entry);
    // A bare entry is 2 * 5 + 16 = 26 high, one with a comment or an employee 44, and one with
    // both 62.
    return 2 * kEntryPadding + kEntryLine + (entry.comment ? kEntryExtraLine : 0) +
           (entry.employeeName ? kEntryExtraLine : 0);
}

QSize IncidentHistoryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    return {option.rect.width(), heightOf(m_model, index.row())};
}

void IncidentHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.row() >= m_model.rows().size())
        return;
    const IncidentHistoryRow& row = m_model.rows().at(index.row());
    // The painter is shared with the view's other rows, so each way out after this save must
    // restore it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect line = option.rect;
    if (row.kind == IncidentHistoryRow::Kind::dayCaption) {
        const int above = index.row() == 0 ? 0 : kCaptionAbove;
        drawPart(*painter, QRect(line.left(), line.top() + above, line.width(), kCaptionText),
                 line.left(), row.caption, fontOf(option.font, 13, QFont::DemiBold),
                 colourAt(palette::secondaryText));
        painter->restore();
        return;
    }
    const IncidentHistoryEntry& entry = m_model.entries().at(row.entry);
    const int top = line.top() + kEntryPadding;
    painter->setPen(Qt::NoPen);
    painter->setBrush(colourAt(row.colour));
    painter->drawEllipse(QRect(line.left(), top + 5, kDot, kDot));
    const QFont small = fontOf(option.font, 12, QFont::Normal);
    // With a time 30 wide, drawing starts at left + 18 and the call returns left + 18 + 30 + 8 =
    // left + 56. Taking off the gap of 8 and adding 10 starts the texts at left + 58.
    const int timeRight =
        drawPart(*painter, QRect(line.left(), top, line.width(), kEntryLine),
                 line.left() + kDot + 10, row.time, small, colourAt(palette::secondaryText));
    // The texts' column starts after the time, 10 to its right.
    const int x = timeRight - kGap + 10;
    int y = top;
    drawPart(*painter, QRect(line.left(), y, line.width(), kEntryLine), x, entry.label, small,
             colourAt(palette::white));
    // From the top of the row, the label takes 5 to 21, the comment 23 to 39 and the employee 41
    // to 57; the lower padding then ends at 62, as heightOf() says. Without a comment y does not
    // move on, so the employee takes the comment's place.
    y += kEntryLine;
    if (entry.comment) {
        drawPart(*painter, QRect(line.left(), y + 2, line.width(), kEntryLine), x,
                 u'«' + *entry.comment + u'»', small, colourAt(palette::white));
        y += kEntryExtraLine;
    }
    if (entry.employeeName)
        drawPart(*painter, QRect(line.left(), y + 2, line.width(), kEntryLine), x,
                 *entry.employeeName, fontOf(option.font, 11, QFont::Normal),
                 colourAt(palette::mutedText));
    painter->restore();
}

} // namespace zt
