/*
 * Draws the journal's lines from the list model and tells where a row's controls lie. paint()
 * picks between footer, day band and entry row, and sizeHint() makes the same choice for the
 * height. targetRect() is the one source of the control boxes: paintRow() draws by them,
 * targetAt() tests a point against them, and helpEvent() turns the hit into a tooltip. A control
 * moved there therefore stays clickable where it is seen.
 */
#include "areas/journal/widgets/JournalEventDelegate.h"

#include "areas/journal/texts/JournalListTexts.h"
#include "areas/journal/widgets/JournalEventListModel.h"
#include "areas/journal/widgets/JournalIconPixmap.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtCore/QHash>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

#include <cmath>

namespace zt {

namespace {

constexpr quint32 kRowFill = 0xFF101319;
constexpr int kTextSize = 12;
// A row shows two lines: a service text longer than that is cut before it is laid out.
constexpr qsizetype kShownRoom = 400;

// Forces the alpha byte to full, so 0x101319 and 0xFF101319 reach colourAt() as the same value and
// a colour stored without alpha doesn't come out transparent.
QColor rgb(quint32 colour, qreal opacity = 1.0)
{
    return colourAt(0xFF000000 | colour, opacity);
}

QFont sized(const QFont& base, int pixels, int weight, bool monospace = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    if (monospace) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

// Up to two lines of the text in the box, the second cut with "…".
void drawTwoLines(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                  const QColor& colour)
{
    if (box.width() <= 0 || text.isEmpty())
        return;
    QString shown = text.left(kShownRoom);
    // Line breaks and other controls of a service text would break the layout's two lines.
    for (QChar& c : shown) {
        // Each such character becomes one space and is not removed, so words on both sides of a
        // line break stay apart.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    const QFontMetrics metrics(font);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    QStringList lines;
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        // createLine() gives an invalid line once the text is used up, so a short text ends with a
        // single line here.
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        const QString part = shown.mid(line.textStart(), line.textLength());
        // When text remains after the second line, elidedText() gets everything from that line's
        // start, not just the part that fits, or it would have nothing to cut. With 90 characters
        // laid out as 40 and 40, 80 is less than 90, so it receives the last 50 and shortens them
        // to the box.
        if (i == 1 && line.textStart() + line.textLength() < shown.size())
            lines << metrics.elidedText(shown.mid(line.textStart()), Qt::ElideRight, box.width());
        else
            lines << part.trimmed();
    }
    layout.endLayout();
    painter.setFont(font);
    painter.setPen(colour);
    int y = box.top();
    for (const QString& line : lines) {
        painter.drawText(QRect(box.left(), y, box.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        // Lines are stacked by the font's height and not checked against the box's, so the row
        // height must leave room for two.
        y += metrics.height();
    }
}

void drawIcon(QPainter& painter, const QRect& box, const QPixmap& pixmap, int side)
{
    if (pixmap.isNull())
        return;
    // The side is passed in because a pixmap's own width counts device pixels: a 16 unit icon held
    // in 32 pixels would be placed 8 too far left and up.
    const QPoint at(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2);
    painter.drawPixmap(at, pixmap);
}

// The fallback differs by column: the notified time falls back to the raw createDate, the event
// time to a dash.
QString shownTime(const std::optional<QDateTime>& when, const QString& otherwise)
{
    return when ? when->toString(QStringLiteral("HH:mm:ss")) : otherwise;
}

QString cellOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// Trims a cell to its content box. paintRow() and targetRect() both go through it, so a change of
// padding moves texts and controls together; the actions column is used untrimmed.
QRect inner(const QRect& cell)
{
    return cell.adjusted(
        JournalTableGeometry::kCellSidePadding, JournalTableGeometry::kCellEndPadding,
        -JournalTableGeometry::kCellSidePadding, -JournalTableGeometry::kCellEndPadding);
}

} // namespace

// Holds the model by reference, so the delegate can't be asked to paint or measure once the model
// is gone.
JournalEventDelegate::JournalEventDelegate(const JournalEventListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QSize JournalEventDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int row = index.row();
    int height = JournalTableGeometry::kRowHeight;
    // The footer is asked about before items() is indexed, and the bounds check keeps at() from a
    // row beyond the list. paint() tests in the same order, so height and drawing agree.
    if (m_model.isFooter(row))
        height = kFooterHeight;
    else if (row < m_model.items().size() && m_model.items().at(row).isHeader())
        height = kBandHeight;
    return {m_geometry.width(), height};
}

void JournalEventDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const int row = index.row();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Every line spans the whole view: a resized column moves the cells without laying out
    // 100,000 lines again.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The wider of the two wins: a 900 wide table gives a 1200 line in a 1200 viewport and still
    // 900 in one of 700, so the fills leave no bare strip at the right.
    const int width =
        view ? std::max(view->viewport()->width(), m_geometry.width()) : option.rect.width();
    const QRect line(option.rect.left(), option.rect.top(), width, option.rect.height());
    if (m_model.isFooter(row)) {
        paintFooter(*painter, line, option.font);
    } else if (row < m_model.items().size() && m_model.items().at(row).isHeader()) {
        painter->fillRect(line, colourAt(palette::white, 10.0 / 255));
        painter->setFont(sized(option.font, kTextSize, QFont::DemiBold));
        painter->setPen(colourAt(palette::secondaryText));
        QRect shown = line;
        // The band is filled over the whole line, but its text is centred in the part in sight: a
        // 1600 wide table scrolled to 500 in an 800 wide viewport centres it between 500 and 1300.
        // A width of 0 means that no span was set, and the whole line is used.
        if (m_shownWidth > 0)
            shown = line.intersected(QRect(m_shownLeft, line.top(), m_shownWidth, line.height()));
        const QRect text = shown.adjusted(12, 0, -12, 0);
        painter->drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(m_model.items().at(row).dayHeader,
                                                            Qt::ElideRight, text.width()));
    } else {
        paintRow(*painter, line, row, option.font);
    }
    // The focus frame is drawn last, or the row's fills would cover it. Its right and bottom edges
    // are pulled in by 1 because a 1 wide pen draws a rectangle one larger than its size.
    if (option.state & QStyle::State_HasFocus && !m_model.isFooter(row)) {
        painter->setPen(QPen(colourAt(palette::white, 0.5), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(line.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void JournalEventDelegate::paintFooter(QPainter& painter, const QRect& line,
                                       const QFont& base) const
{
    const JournalFooterState state = m_model.footerState();
    // A gap footer keeps the height given by sizeHint() but stays blank.
    if (state == JournalFooterState::gap)
        return;
    const QFont font = sized(base, kTextSize, QFont::Normal);
    const QString text = journalFooterText(state);
    if (state == JournalFooterState::allLoaded) {
        painter.setFont(font);
        painter.setPen(colourAt(palette::mutedText));
        painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // Ring, gap and text are centred as one group: a 76 wide text makes 16 + 8 + 76 = 100, so on a
    // 500 wide line the ring starts at 200.
    const int left = line.left() + (line.width() - (16 + 8 + textWidth)) / 2;
    const QRect ring(left, line.center().y() - 8, 16, 16);
    painter.setPen(QPen(colourAt(accentColour()), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc() counts sixteenths of a degree, counter-clockwise, so the minus makes the ring turn
    // clockwise as m_turn grows. The box is pulled in by 1 to hold the 2 wide pen.
    painter.drawArc(ring.adjusted(1, 1, -1, -1), -m_turn * 16, 270 * 16);
    painter.setFont(font);
    painter.setPen(colourAt(palette::secondaryText));
    // right() is the ring's last column, left + 15, so adding 9 starts the text at left + 24,
    // after the 16 and 8 counted above.
    painter.drawText(QRect(ring.right() + 9, line.top(), textWidth + 2, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void JournalEventDelegate::paintRow(QPainter& painter, const QRect& line, int row,
                                    const QFont& base) const
{
    const JournalEvent* event = m_model.eventAt(row);
    // A row without an entry draws nothing, not even its fill.
    if (!event)
        return;
    const JournalRowLook& look = m_model.lookAt(row);
    const JournalState& state = m_model.state();
    painter.fillRect(line, colourAt(kRowFill));
    // The separator takes the line's last pixel row, which is why the lead strip and the cells
    // below use a height one less.
    painter.fillRect(QRect(line.left(), line.bottom(), line.width(), 1),
                     colourAt(palette::white, 10.0 / 255));
    painter.fillRect(QRect(line.left(), line.top(), JournalTableGeometry::kLead, line.height() - 1),
                     rgb(look.rowColour));

    const int top = line.top();
    const int height = line.height() - 1;
    // The geometry counts from the table's left edge; adding line.left() gives the view's
    // coordinates. targetRect() does the same, so the two have to change together.
    auto cellOf = [&](JournalColumn column) {
        return inner(m_geometry.cell(column, top, height).translated(line.left(), 0));
    };
    const QFont plain = sized(base, kTextSize, QFont::Normal);
    const QColor text80 = colourAt(palette::white, 0.8);

    drawTwoLines(painter, cellOf(JournalColumn::notifiedAt),
                 shownTime(event->createdAt(), event->createDate), plain, text80);
    drawTwoLines(painter, cellOf(JournalColumn::hubId), cellOrDash(event->hubId),
                 sized(base, kTextSize, QFont::Normal, true), colourAt(palette::mutedText));

    const QRect number = cellOf(JournalColumn::objectNumber);
    if (event->hubNumber.isEmpty()) {
        drawTwoLines(painter, number, cellOrDash(QString()), plain, text80);
    } else {
        // The number being filtered by is set in demi-bold. targetRect() picks its weight by the
        // same test, because its width becomes the length of the underline below.
        const bool chosen = event->hubNumber == state.objectNumber;
        const QFont font = sized(base, kTextSize, chosen ? QFont::DemiBold : QFont::Normal);
        const QRect at = targetRect(row, line, JournalRowTarget::objectNumber);
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.setPen(colourAt(accentColour()));
        painter.drawText(
            at, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            metrics.elidedText(event->hubNumber.left(kShownRoom), Qt::ElideRight, number.width()));
        painter.fillRect(QRect(at.left(), at.top() + metrics.ascent() + 2, at.width(), 1),
                         colourAt(accentColour(), 0.5));
    }
    drawTwoLines(painter, cellOf(JournalColumn::objectName),
                 cellOrDash(event->objectName.value_or(QString())), plain, text80);

    // The event cell: badge, text, and the map button at its end.
    const QRect eventCell = cellOf(JournalColumn::event);
    const QRect badge = targetRect(row, line, JournalRowTarget::badge);
    // Icons are rendered at the device's ratio to stay sharp on a scaled screen, while their sides
    // below remain in logical units.
    const qreal ratio = painter.device()->devicePixelRatioF();
    drawIcon(painter, badge,
             journalIconPixmap(look.badgeIcon, rgb(look.badgeColour),
                               JournalTableGeometry::kBadgeSize, ratio),
             JournalTableGeometry::kBadgeSize);
    // The ring marks a code that is among the chosen filters. Half of the 1.5 wide pen, 0.75, is
    // taken off each side so that the stroke stays within the badge's box.
    if (look.codeFilterable && state.eventCodes.contains(event->codeKey())) {
        painter.setPen(QPen(rgb(look.rowColour), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(badge).adjusted(0.75, 0.75, -0.75, -0.75));
    }
    // The text may run to the end of the cell; a map button, where the entry has a place, pulls
    // that end back to 4 before itself.
    int textRight = eventCell.right();
    if (hasJournalPlace(*event)) {
        const QRect map = targetRect(row, line, JournalRowTarget::showOnMap);
        drawIcon(painter, map,
                 svg::tintedAssetPixmap(QStringLiteral("assets/icons/map.svg"),
                                        colourAt(accentColour()), 16, ratio),
                 16);
        textRight = map.left() - 4;
    }
    // right() is the last column inside a rectangle. With the badge ending at 43 and textRight at
    // 200, the text starts at 52, after 8 free columns, and is 200 - 43 - 8 = 149 wide, so it ends
    // on column 200 exactly.
    const QRect eventText(badge.right() + 1 + 8, eventCell.top(), textRight - badge.right() - 8,
                          eventCell.height());
    drawTwoLines(painter, eventText, look.text, sized(base, kTextSize, QFont::Medium),
                 colourAt(palette::white));

    drawTwoLines(painter, cellOf(JournalColumn::address), cellOrDash(event->address), plain,
                 text80);
    drawTwoLines(painter, cellOf(JournalColumn::eventAt),
                 shownTime(journalEventTime(*event), QStringLiteral("—")), plain, text80);
    if (!event->incidentId.value_or(QString()).isEmpty())
        drawIcon(painter, targetRect(row, line, JournalRowTarget::incidentHistory),
                 svg::tintedAssetPixmap(QStringLiteral("assets/icons/clockCircle.svg"),
                                        colourAt(palette::accentRed), 16, ratio),
                 16);
}

// Gives a control's box in the coordinates of the line passed in. The result is empty when the row
// has no entry or the entry lacks that control; an empty rectangle contains no point, so
// targetAt() needs no such checks for these.
QRect JournalEventDelegate::targetRect(int row, const QRect& line, JournalRowTarget target) const
{
    const JournalEvent* event = m_model.eventAt(row);
    if (!event)
        return {};
    const int top = line.top();
    const int height = line.height() - 1;
    auto cellOf = [&](JournalColumn column) {
        return inner(m_geometry.cell(column, top, height).translated(line.left(), 0));
    };
    switch (target) {
    case JournalRowTarget::objectNumber: {
        if (event->hubNumber.isEmpty())
            return {};
        const QRect cell = cellOf(JournalColumn::objectNumber);
        const bool chosen = event->hubNumber == m_model.state().objectNumber;
        const QFontMetrics metrics(
            sized(QFont(), kTextSize, chosen ? QFont::DemiBold : QFont::Normal));
        // The press area ends with the number: 70 wide in a cell of 120, it leaves the other 50
        // free, and a longer number stops at the cell's edge.
        const int width =
            std::min(cell.width(), metrics.horizontalAdvance(event->hubNumber.left(kShownRoom)));
        // The 3 extra pixel rows take in the underline, drawn at ascent + 2.
        return {cell.left(), cell.top(), width, metrics.height() + 3};
    }
    case JournalRowTarget::badge: {
        const QRect cell = cellOf(JournalColumn::event);
        const int box = JournalTableGeometry::kBadgeSize;
        // The padding round a filtering badge is part of its press area, not of its drawing.
        return {cell.left() + JournalTableGeometry::kBadgePadding,
                cell.top() - JournalTableGeometry::kBadgePadding + 2, box, box};
    }
    case JournalRowTarget::showOnMap: {
        if (!hasJournalPlace(*event))
            return {};
        const QRect cell = cellOf(JournalColumn::event);
        // Adding 1 to right() makes the button end on the content's last column. The 16 high icon
        // is centred in a box of 28, 6 below its top, so raising the box by 6 puts the icon level
        // with the first line of text.
        return {cell.right() + 1 - JournalTableGeometry::kMapButton, cell.top() - 6,
                JournalTableGeometry::kMapButton, 28};
    }
    case JournalRowTarget::incidentHistory: {
        if (event->incidentId.value_or(QString()).isEmpty())
            return {};
        const QRect cell = m_geometry.actions(top, height).translated(line.left(), 0);
        return {cell.left() + 8, cell.top() + 6, 28, 28};
    }
    case JournalRowTarget::none:
        break;
    }
    return {};
}

JournalRowTarget JournalEventDelegate::targetAt(int row, const QRect& line,
                                                const QPoint& point) const
{
    // The first hit wins. The badge is tested after these because its area is grown by the
    // padding: where that margin meets another control, the other one gets the press.
    for (JournalRowTarget target : {JournalRowTarget::objectNumber, JournalRowTarget::showOnMap,
                                    JournalRowTarget::incidentHistory}) {
        if (targetRect(row, line, target).contains(point))
            return target;
    }
    // A badge whose code can't be filtered by is no target, so helpEvent() offers the row's full
    // text over it.
    if (m_model.lookAt(row).codeFilterable &&
        targetRect(row, line, JournalRowTarget::badge)
            .adjusted(-JournalTableGeometry::kBadgePadding, -JournalTableGeometry::kBadgePadding,
                      JournalTableGeometry::kBadgePadding, JournalTableGeometry::kBadgePadding)
            .contains(point))
        return JournalRowTarget::badge;
    return JournalRowTarget::none;
}

QString JournalEventDelegate::toolTipOf(int row, JournalRowTarget target) const
{
    const JournalEvent* event = m_model.eventAt(row);
    if (!event)
        return {};
    switch (target) {
    case JournalRowTarget::badge:
        // The tip names what a press would do, so it depends on whether the code is already in the
        // filter.
        return m_model.state().eventCodes.contains(event->codeKey())
                   ? JournalListTexts::removeCodeFilter()
                   : JournalListTexts::onlyThisCode();
    case JournalRowTarget::showOnMap:
        return JournalListTexts::showOnMap();
    case JournalRowTarget::incidentHistory:
        return JournalListTexts::incidentHistory();
    // The object number has no tip, and since it counts as a target, helpEvent() doesn't show the
    // row's text over it either.
    case JournalRowTarget::objectNumber:
    case JournalRowTarget::none:
        break;
    }
    return {};
}

bool JournalEventDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const int row = index.row();
    const JournalRowTarget target = targetAt(row, option.rect, event->pos());
    QString tip = toolTipOf(row, target);
    if (tip.isEmpty() && target == JournalRowTarget::none && m_model.eventAt(row)) {
        // The whole cleaned text, for rows cut at two lines.
        const QRect eventCell =
            m_geometry.cell(JournalColumn::event, option.rect.top(), option.rect.height())
                .translated(option.rect.left(), 0);
        // Tested against the whole cell, padding included. The limit of 2000 characters keeps a
        // very long service text from making a huge tooltip.
        if (eventCell.contains(event->pos()))
            tip = plainToolTip(m_model.lookAt(row).text.left(2000));
    }
    if (tip.isEmpty()) {
        // A tip from another spot may still be up, so it is hidden. The request counts as handled
        // even with nothing to show.
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}

} // namespace zt
