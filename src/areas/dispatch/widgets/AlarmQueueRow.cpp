/*
 * Lays out, measures and paints one queue row through a single routine, alarmQueueRow. sizeHint
 * and cutTexts run it without a painter, the first for the height and the second for the shortened
 * texts, while paint runs it with one. Sharing the arithmetic keeps the reserved height and the
 * drawn content in step, so a layout change belongs in that routine. The looks come from the model
 * by row number.
 */
#include "areas/dispatch/widgets/AlarmQueueRow.h"

#include "areas/dispatch/widgets/DispatcherPill.h"
#include "areas/dispatch/widgets/MarkerIcon.h"
#include "areas/dispatch/widgets/PanelRowCard.h"
#include "areas/dispatch/widgets/PanelText.h"
#include "areas/dispatch/widgets/RowWidth.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {
constexpr qreal kAlarmPadding = 12;
constexpr qreal kAlarmIcon = 18;
constexpr int kAlarmLines = 4;
} // namespace

// Keeps a reference, so the model must outlive the delegate.
AlarmQueueRowDelegate::AlarmQueueRowDelegate(const AlarmQueueModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

// Walks down the card with y, adding each block's height whether or not it draws. Measuring reads
// only the card's left, top and width, so callers that measure pass a height of 0.
qreal AlarmQueueRowDelegate::alarmQueueRow(QPainter* painter, const AlarmRowLook& look,
                                           const QRectF& card, const QFont& base, bool focused,
                                           QStringList* cut)
{
    const QColor colour = colourAt(look.colour);
    const DispatcherPillLook pill{
        .text = look.priority, .colour = colour, .fillOpacity = 0.12, .borderOpacity = 0};
    const QSizeF pillSize = dispatcherPillSize(pill, base);
    const qreal left = card.left() + kAlarmPadding;
    const qreal inner = card.width() - 2 * kAlarmPadding;
    const qreal titleLeft = left + kAlarmIcon + 8;
    // The title gets what the icon, the pill and the two 8 pixel gaps leave: a card 300 wide has
    // 276 inside the padding, and with a pill 40 wide the title has 276 - 18 - 8 - 40 - 8 = 202.
    const qreal titleWidth = inner - kAlarmIcon - 8 - pillSize.width() - 8;
    const QFont titleFont = panelFont(base, 13, QFont::Bold);
    const QFont messageFont = panelFont(base, 11, QFont::Normal);

    // The card goes first, since the texts, icon and pill are painted over it.
    if (painter)
        paintPanelRowCard(*painter, card, look.selected, colour, 0.10, focused);
    qreal y = card.top() + kAlarmPadding;
    const qreal title = panelLines(painter, look.title, titleFont, {titleLeft, y}, titleWidth,
                                   kAlarmLines, Qt::white, cut);
    if (painter) {
        drawMarkerIcon(*painter, QStringLiteral("bellBing"),
                       QRectF(left, y, kAlarmIcon, kAlarmIcon), colour);
        paintDispatcherPill(*painter, QRectF(QPointF(left + inner - pillSize.width(), y), pillSize),
                            pill, base);
    }
    // The icon, title and pill share one top edge, so the tallest sets where the next block
    // starts; a one-line title may be lower than the pill.
    y += std::max({kAlarmIcon, title, pillSize.height()});
    // An empty message adds neither a line nor the 4 pixel gap above it.
    if (!look.message.isEmpty())
        y += 4 + panelLines(painter, look.message, messageFont, {left, y + 4}, inner, kAlarmLines,
                            colourAt(palette::secondaryText), cut);
    // Taking off the card's top turns the position into a height, so the answer is the same
    // wherever the card lies.
    return y + kAlarmPadding - card.top();
}

QStringList AlarmQueueRowDelegate::cutTexts(const AlarmRowLook& look, qreal width,
                                            const QFont& base)
{
    QStringList cut;
    alarmQueueRow(nullptr, look, QRectF(0, 0, width, 0), base, false, &cut);
    return cut;
}

bool AlarmQueueRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Other help events, and a row the model has no look for, go to the base class.
    if (event->type() != QEvent::ToolTip || index.row() >= m_model.looks().size())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    return showCutTextToolTip(
        event, view, cutTexts(m_model.look(index.row()), option.rect.width(), option.font));
}

void AlarmQueueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (index.row() >= m_model.looks().size())
        return;
    // The focus mark needs an active window too, so it goes away when the user switches to another
    // one.
    const bool focused =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active);
    // The gap below the card is part of the item's rectangle, because sizeHint adds kGap to the
    // height; both must use the same value.
    alarmQueueRow(painter, m_model.look(index.row()), QRectF(option.rect).adjusted(0, 0, 0, -kGap),
                  option.font, focused);
}

QSize AlarmQueueRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (index.row() >= m_model.looks().size())
        return {};
    const qreal width = rowWidthOf(option);
    const qreal height = alarmQueueRow(nullptr, m_model.look(index.row()), QRectF(0, 0, width, 0),
                                       option.font, false);
    // The height is rounded up so that a fraction does not clip the last line: 57.2 gives 58 + 8 =
    // 66.
    return QSize(int(width), int(std::ceil(height)) + kGap);
}

} // namespace zt
