/*
 * Paints the cells of the incident queue and answers tooltips over its indicators. For each cell,
 * paint lays down the row's fill and bottom line and then the content of its column, with colours
 * and sizes that depend on the kind of list and the selection. Rows named by setSelectionFade get
 * a blended fill while the fade runs. Texts are drawn through one cache per text column. The
 * index's row is used directly as a row of m_model, so the view must show that model itself,
 * without a proxy that reorders it.
 */
#include "areas/monitoring/widgets/IncidentQueueDelegate.h"

#include "areas/monitoring/widgets/IncidentIndicatorStrip.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/RowTextCache.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace zt {

namespace {

constexpr quint32 kRowFill = 0xFF1A0D0A;
constexpr quint32 kSelectedRowFill = 0xFF1A0A0A;
constexpr quint32 kRowLine = 0xFF28282E;
constexpr quint32 kInWorkRowFill = 0xFF19242E;
constexpr quint32 kInWorkSelectedRowFill = 0xFF000000;
constexpr quint32 kInWorkRowLine = palette::pageBackground;

// A spacing of 0 leaves the letter spacing of the base font as it is.
QFont fontOf(const QFont& base, int pixels, int weight = QFont::Normal, qreal spacing = 0)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// One line, at the left and in the middle of the area's height.
void paintLine(QPainter& painter, const QRect& area, const QString& text, RowTextCache& texts)
{
    painter.setFont(texts.font());
    // drawStaticText places a text by its top left corner, not by its baseline, so no ascent is
    // added.
    const qreal top = area.top() + (area.height() - texts.metrics().height()) / 2;
    painter.drawStaticText(QPointF(area.left(), top), texts.text(text));
}

// Every digit as wide as the widest, so that a ticking time stands still.
void paintTabular(QPainter& painter, const QRect& area, const QString& text, RowTextCache& texts)
{
    const QFontMetricsF& metrics = texts.metrics();
    const qreal digit = texts.widestDigit();
    painter.setFont(texts.font());
    const qreal top = area.top() + (area.height() - metrics.height()) / 2;
    qreal x = area.left();
    for (const QChar c : text) {
        const qreal advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            // A digit is centred in a slot of the widest digit's width: with a slot of 10, a digit
            // 6 wide starts 2 further right and x still moves on by 10. Other characters, such as
            // a colon, keep their own width.
            painter.drawStaticText(QPointF(x + (digit - advance) / 2, top), texts.text(QString(c)));
            x += digit;
        } else {
            painter.drawStaticText(QPointF(x, top), texts.text(QString(c)));
            x += advance;
        }
    }
}

// At most two lines, the second cut with an ellipsis when the text goes on.
void paintTwoLines(QPainter& painter, const QRect& area, const QString& text, RowTextCache& texts)
{
    // A column squeezed to nothing has no width to break lines by.
    if (area.width() <= 0)
        return;
    const RowTextCache::TwoLines& lines = texts.twoLines(text, area.width());
    const qreal lineHeight = texts.metrics().height();
    const qreal block = lines.second.isEmpty() ? lineHeight : 2 * lineHeight;
    qreal top = area.top() + (area.height() - block) / 2;
    painter.setFont(texts.font());
    for (const QString& line : {lines.first, lines.second}) {
        if (line.isEmpty())
            continue;
        painter.drawStaticText(QPointF(area.left(), top), texts.text(line));
        top += lineHeight;
    }
}

} // namespace

IncidentQueueDelegate::IncidentQueueDelegate(const IncidentQueueModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

// Only stores the state of the fade; repainting the rows concerned is left to the caller. Progress
// is held within 0 and 1, and at 1 fillOf ignores both ids, so the fade is over even if they stay
// set.
void IncidentQueueDelegate::setSelectionFade(std::optional<QString> entering,
                                             std::optional<QString> leaving, qreal progress)
{
    m_entering = std::move(entering);
    m_leaving = std::move(leaving);
    m_progress = std::clamp(progress, 0.0, 1.0);
}

QColor IncidentQueueDelegate::rowFill(IncidentListKind kind, bool selected)
{
    if (kind == IncidentListKind::inWork)
        return QColor::fromRgba(selected ? kInWorkSelectedRowFill : kInWorkRowFill);
    return QColor::fromRgba(selected ? kSelectedRowFill : kRowFill);
}

// In the in-work list the line is the same for selected and other rows; only the fill tells them
// apart.
QColor IncidentQueueDelegate::rowLine(IncidentListKind kind, bool selected)
{
    if (kind == IncidentListKind::inWork)
        return QColor::fromRgba(kInWorkRowLine);
    return QColor::fromRgba(selected ? accentColour() : kRowLine);
}

// Each kind of list heeds one flag: a long wait reddens the time in the in-work list, where
// selection does not matter, and selection recolours it in the others, where the wait does not.
QColor IncidentQueueDelegate::timeColour(IncidentListKind kind, bool selected, bool longWait)
{
    if (kind == IncidentListKind::inWork)
        return QColor::fromRgba(longWait ? palette::accentRed : palette::white);
    return QColor::fromRgba(selected ? accentColour() : palette::warningAmber);
}

int IncidentQueueDelegate::timePixels(IncidentListKind kind)
{
    return kind == IncidentListKind::inWork ? 17 : 20;
}

// Painting and the tooltip's hit test both take the area from here, so an indicator is found where
// it was drawn.
QRect IncidentQueueDelegate::sourceArea(const QRect& cell)
{
    return cell.adjusted(0, 0, -kInset, 0);
}

// During a fade the two named rows ignore the selected flag: the entering one blends from the
// plain fill to the selected one, the leaving one the other way. An id set as both counts as
// entering.
QColor IncidentQueueDelegate::fillOf(const QString& id, bool selected) const
{
    const IncidentListKind kind = m_model.kind();
    if (m_progress < 1 && m_entering && *m_entering == id)
        return blendColours(rowFill(kind, false), rowFill(kind, true), m_progress);
    if (m_progress < 1 && m_leaving && *m_leaving == id)
        return blendColours(rowFill(kind, true), rowFill(kind, false), m_progress);
    return rowFill(kind, selected);
}

void IncidentQueueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // The footer is no incident, so it must be turned away before its row is used to look one up.
    if (m_model.isFooter(index))
        return;
    const int row = index.row();
    const Incident& incident = m_model.incidentAt(row);
    const bool selected = index.data(IncidentQueueModel::selectedRole).toBool();
    const QRect cell = option.rect;

    painter->save();
    painter->fillRect(cell, fillOf(incident.id, selected));
    const IncidentListKind kind = m_model.kind();
    // The line covers the last pixel row of the cell, over the fill: a cell 50 high with its top
    // at 100 has it at 149. Each cell draws its own piece, and together they run across the row.
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), rowLine(kind, selected));
    const QFont& base = option.font;
    switch (index.column()) {
    case IncidentQueueModel::statusColumn:
        painter->setPen(QColor::fromRgba(palette::accentRed));
        // Each text column has its own cache, as their fonts differ; a shared one would have to
        // change font from cell to cell.
        m_statusTexts.setFont(fontOf(base, 16, QFont::Normal, 2));
        paintLine(*painter, cell.adjusted(kInset, 0, 0, 0), index.data().toString(), m_statusTexts);
        break;
    case IncidentQueueModel::timeColumn:
        // The long-wait role is asked for only in the in-work list, the one kind whose colour
        // depends on it.
        painter->setPen(timeColour(kind, selected,
                                   kind == IncidentListKind::inWork &&
                                       index.data(IncidentQueueModel::longWaitRole).toBool()));
        m_timeTexts.setFont(fontOf(base, timePixels(kind)));
        paintTabular(*painter, cell, index.data().toString(), m_timeTexts);
        break;
    case IncidentQueueModel::objectColumn:
        painter->setPen(QColor::fromRgba(palette::white));
        m_objectTexts.setFont(fontOf(base, 14));
        paintTwoLines(*painter, cell, index.data().toString(), m_objectTexts);
        break;
    case IncidentQueueModel::sourceColumn: {
        indicatorstrip::paint(*painter, sourceArea(cell), m_model.indicatorsAt(row), Qt::AlignRight,
                              paintPixelRatio(*painter));
        break;
    }
    // Any other column still has its fill and line, so the row has no gaps.
    default:
        break;
    }
    painter->restore();
}

// The inset is added to the outer columns, on the left of the status and on the right of the
// source, matching the insets used in paint. Columns without a width here, such as the object's,
// give 0 and leave their width to the view.
QSize IncidentQueueDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (index.column()) {
    case IncidentQueueModel::statusColumn:
        return {kInset + kStatusWidth, kRowHeight};
    case IncidentQueueModel::timeColumn:
        return {kTimeWidth, kRowHeight};
    case IncidentQueueModel::sourceColumn:
        return {kSourceWidth + kInset, kRowHeight};
    default:
        return {0, kRowHeight};
    }
}

// Handles tooltips over the source column of incident rows; everything else goes to the base
// class.
bool IncidentQueueDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || m_model.isFooter(index) ||
        index.column() != IncidentQueueModel::sourceColumn)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QList<EventIndicator>& indicators = m_model.indicatorsAt(index.row());
    const int at = indicatorstrip::indicatorAt(event->pos(), sourceArea(option.rect),
                                               int(indicators.size()), Qt::AlignRight);
    // Between or beside the indicators, a tooltip still open from a neighbour is hidden. Returning
    // true marks the event as handled.
    if (at < 0) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), eventIndicatorLabel(indicators.at(at)), view);
    return true;
}

} // namespace zt
