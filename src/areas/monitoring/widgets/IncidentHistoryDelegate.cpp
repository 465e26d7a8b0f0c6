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

IncidentHistoryDelegate::IncidentHistoryDelegate(const IncidentHistoryModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QSize IncidentHistoryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const bool caption =
        index.row() < m_model.rows().size() &&
        m_model.rows().at(index.row()).kind == IncidentHistoryRow::Kind::dayCaption;
    return {option.rect.width(), caption ? kCaptionHeight : kEntryHeight};
}

void IncidentHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.row() >= m_model.rows().size())
        return;
    const IncidentHistoryRow& row = m_model.rows().at(index.row());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect line = option.rect;
    if (row.kind == IncidentHistoryRow::Kind::dayCaption) {
        drawPart(*painter, line.adjusted(0, 6, 0, 0), line.left(), row.caption,
                 fontOf(option.font, 13, QFont::DemiBold), colourAt(palette::secondaryText));
        painter->restore();
        return;
    }
    const IncidentHistoryEntry& entry = m_model.entries().at(row.entry);
    const QColor severity = colourAt(row.colour);
    painter->setPen(Qt::NoPen);
    painter->setBrush(severity);
    painter->drawEllipse(QRect(line.left(), line.center().y() - kDot / 2, kDot, kDot));
    int x = line.left() + kDot + kGap;
    const QFont small = fontOf(option.font, 12, QFont::Normal);
    x = drawPart(*painter, line, x, row.time, small, colourAt(palette::secondaryText));
    x = drawPart(*painter, line, x, entry.label, small, colourAt(palette::white));
    if (entry.comment)
        x = drawPart(*painter, line, x, u'«' + *entry.comment + u'»', small, severity);
    if (entry.employeeName)
        drawPart(*painter, line, x, *entry.employeeName, fontOf(option.font, 11, QFont::Normal),
                 colourAt(palette::mutedText));
    painter->restore();
}

} // namespace zt
