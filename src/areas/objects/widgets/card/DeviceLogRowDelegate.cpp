/*
 * Sizes and paints the lines of the device log and answers their tooltips. All three jobs ask the
 * model by line number whether a line is a title or a row, and take their rectangles from the same
 * helpers: cardOf takes off the spacing, DeviceLogColumns::of splits the card into cells, and
 * mapButtonRect places the button. What is drawn therefore matches what the pointer is tested
 * against, so a change of layout belongs in those helpers. The model is held by reference and must
 * stay alive as long as the delegate is used.
 */
#include "areas/objects/widgets/card/DeviceLogRowDelegate.h"

#include "areas/objects/card/DeviceLogRowLook.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "areas/objects/widgets/card/DeviceLogColumns.h"
#include "areas/objects/widgets/card/DeviceLogListModel.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace zt {

namespace {

constexpr int kGroupGap = 4;
constexpr int kRowSpacing = 4;

// Works on a copy, so the option's font stays as it was; a spacing of 0 leaves the letter spacing
// of the base font alone.
QFont sized(const QFont& base, int pixels, int weight, qreal spacing = 0)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The card of a row line, without the spacing under it.
QRect cardOf(const QRect& line)
{
    // A row line is 48 high: the upper 44 pixels are the card and the lower 4 stay unpainted as
    // the gap to the next line.
    return line.adjusted(0, 0, 0, -kRowSpacing);
}

QPixmap iconPixmap(const QString& name, const QColor& colour, int side, qreal ratio)
{
    return svg::tintedAssetPixmap(QStringLiteral("assets/icons/") + name + QStringLiteral(".svg"),
                                  colour, side, ratio);
}

void drawElided(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                const QColor& colour, Qt::Alignment align)
{
    // The painter keeps this font and pen afterwards, so each call passes its own.
    painter.setFont(font);
    painter.setPen(colour);
    // A long text is cut before it is measured: eliding 10,000 characters on every paint of a
    // scrolled list would cost more than the whole list.
    const QString shown = QFontMetrics(font).elidedText(cutToRoom(text, text_room::line),
                                                        Qt::ElideRight, box.width());
    // Callers give only the horizontal side, as the vertical centring is added here. The
    // single-line flag turns line breaks in the text into spaces.
    painter.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

} // namespace

DeviceLogRowDelegate::DeviceLogRowDelegate(const DeviceLogListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QSize DeviceLogRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const bool title = m_model.isTitle(index.row());
    // The first line has nothing above it to stand apart from: a title there is 32 high, a later
    // one 36, and a row 48.
    const int gap = title && index.row() > 0 ? kGroupGap : 0;
    return {option.rect.width(), title ? kTitleHeight + gap : kRowHeight + kRowSpacing};
}

QRect DeviceLogRowDelegate::mapButtonRect(int line, const QRect& lineRect) const
{
    const QJsonObject* row = m_model.rowAt(line);
    // Without a row or a point the rectangle is empty, which makes paint skip the button and lets
    // no tooltip position fall inside it.
    if (!row || !deviceLogRowPoint(*row))
        return {};
    const QRect cell = DeviceLogColumns::of(cardOf(lineRect)).map;
    // The square runs from 14 pixels before the cell's centre: a centre at x = 300 gives a button
    // from 286 to 313.
    return QRect(cell.center() - QPoint(14, 14), QSize(28, 28));
}

void DeviceLogRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QPainter& p = *painter;
    // Each way out below needs its own restore, or the painter would carry this line's state into
    // the next one.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int line = index.row();
    const QRect rect = option.rect;
    if (m_model.isTitle(line)) {
        // Leaves out the same gap that sizeHint added, so a title's text is centred in 32 pixels
        // wherever the title stands.
        const QRect text = rect.adjusted(DeviceLogColumns::kPadding, line > 0 ? kGroupGap : 0,
                                         -DeviceLogColumns::kPadding, 0);
        drawElided(p, text, index.data().toString(), sized(option.font, 11, QFont::Bold, 1.0),
                   colourAt(palette::secondaryText), Qt::AlignLeft);
        p.restore();
        return;
    }
    const QJsonObject* row = m_model.rowAt(line);
    if (!row) {
        p.restore();
        return;
    }
    const QRect card = cardOf(rect);
    const DeviceLogRowLook look = deviceLogRowLook(*row);
    const QColor tone = colourAt(look.colour);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(card), 8, 8);
    // The layers go from the bottom up: the surface, the faint hover tint, the focus outline, then
    // the strip and the texts.
    p.fillPath(shape, colourAt(palette::cardSurface));
    if (option.state & QStyle::State_MouseOver)
        p.fillPath(shape, colourAt(palette::white, 0.04));
    if (option.state & QStyle::State_HasFocus)
        p.strokePath(shape, QPen(colourAt(palette::white, 0.6), 1));
    // The strip is a plain rectangle, so the clip cuts its left corners to the card's curve. The
    // inner save and restore end the clip before the texts are drawn.
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRect(card.left(), card.top(), DeviceLogColumns::kStrip, card.height()), tone);
    p.restore();

    const DeviceLogColumns cells = DeviceLogColumns::of(card);
    const QString time = deviceLogTimeText(*row);
    const QFont body = sized(option.font, 13, QFont::Normal);
    drawElided(p, cells.time, time, body, colourAt(palette::secondaryText), Qt::AlignLeft);
    // The icons are asked for at the screen's pixel ratio; a painter without a device counts as 1.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect icon(cells.event.left(), cells.event.center().y() - DeviceLogColumns::kIcon / 2,
                     DeviceLogColumns::kIcon, DeviceLogColumns::kIcon);
    p.drawPixmap(icon, iconPixmap(look.icon, tone, DeviceLogColumns::kIcon, ratio));
    const QRect text = cells.event.adjusted(DeviceLogColumns::kIcon + 8, 0, 0, 0);
    drawElided(p, text, deviceLogEventText(*row), sized(option.font, 13, QFont::Medium),
               colourAt(palette::white), Qt::AlignLeft);
    drawElided(p, cells.initiator, deviceLogInitiator(*row), body, colourAt(palette::secondaryText),
               Qt::AlignLeft);
    drawElided(p, cells.eventTime, time, body, colourAt(palette::secondaryText), Qt::AlignRight);
    // Takes the whole line, not the card: mapButtonRect removes the spacing itself, and a card
    // passed here would lose it twice.
    const QRect map = mapButtonRect(line, rect);
    if (!map.isEmpty()) {
        QPainterPath round;
        round.addRoundedRect(QRectF(map), 6, 6);
        p.fillPath(round, colourAt(palette::buttonSurface));
        p.drawPixmap(QRect(map.center() - QPoint(8, 8), QSize(16, 16)),
                     iconPixmap(QStringLiteral("map"), colourAt(palette::noticeBlue), 16, ratio));
    }
    p.restore();
}

bool DeviceLogRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QJsonObject* row = m_model.rowAt(index.row());
    // Titles have no row, so they get the default tooltip handling.
    if (!event || !view || !row)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect map = mapButtonRect(index.row(), option.rect);
    const DeviceLogColumns cells = DeviceLogColumns::of(cardOf(option.rect));
    QString tip;
    // The button is tested before the text cells, so its tip wins if the areas meet.
    if (map.contains(event->pos()))
        tip = ObjectLogTexts::showOnMap();
    else if (cells.event.contains(event->pos()))
        tip = cutToRoom(deviceLogEventText(*row), text_room::toolTip);
    else if (cells.initiator.contains(event->pos()))
        tip = cutToRoom(deviceLogInitiator(*row), text_room::toolTip);
    // Over the other cells a tip left from an earlier position is taken down, and true marks the
    // event as handled.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), plainToolTip(tip), view);
    return true;
}

} // namespace zt
