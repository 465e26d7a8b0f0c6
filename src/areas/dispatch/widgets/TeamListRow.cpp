/*
 * Measures and paints list rows from the looks a model holds, and answers their tooltips. One
 * static function lays a row out from top to bottom: the size hint runs it without a painter,
 * painting runs it with one, and the tooltip runs it without one to collect the shortened texts.
 * Its steps must advance alike in each case, or a row's height and its drawing drift apart. The
 * gap under a card belongs to the item but not to the card, so the size hint adds it and painting
 * takes it off.
 */
#include "areas/dispatch/widgets/TeamListRow.h"

#include "areas/dispatch/widgets/DispatcherPill.h"
#include "areas/dispatch/widgets/MarkerIcon.h"
#include "areas/dispatch/widgets/PanelRowCard.h"
#include "areas/dispatch/widgets/PanelText.h"
#include "areas/dispatch/widgets/RowWidth.h"
#include "areas/dispatch/widgets/TeamTaskCard.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>

namespace zt {

namespace {
constexpr qreal kRowPadding = 12;
constexpr qreal kRowIcon = 18;
constexpr int kRowNameLines = 2;
constexpr int kRowDetailLines = 2;
} // namespace

DispatcherPillLook teamOnlineBadge(const TeamRowLook& look)
{
    return {.text = look.badge,
            .colour = colourAt(look.badgeColour),
            .fillOpacity = 0.10,
            .borderOpacity = 0.25};
}

// The model is held by reference, so it must outlive the delegate's use of it. The accent read
// here stays until setAccent replaces it.
TeamListRowDelegate::TeamListRowDelegate(const TeamListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_accent(accentColour())
{
}

// The layout reads only the card's left, top and width; its height matters just to the painted
// background, which is why measuring callers can pass 0.
qreal TeamListRowDelegate::teamListRow(QPainter* painter, const TeamRowLook& look,
                                       const QRectF& card, const QFont& base, quint32 accent,
                                       bool focused, QStringList* cut)
{
    const qreal left = card.left() + kRowPadding;
    const qreal inner = card.width() - 2 * kRowPadding;
    const DispatcherPillLook badge = teamOnlineBadge(look);
    const QSizeF badgeSize = dispatcherPillSize(badge, base);
    const QFont nameFont = panelFont(base, 13, QFont::Bold);
    const QFont detailFont = panelFont(base, 11, QFont::Normal);
    const QFont seenFont = panelFont(base, 10, QFont::Normal);
    const qreal nameLeft = left + kRowIcon + 8;
    // The name gets what the icon and the badge leave, with 8 beside each. In a card 300 wide,
    // inner is 276, and a badge of 60 leaves 276 - 18 - 8 - 60 - 8 = 182.
    const qreal nameWidth = inner - kRowIcon - 8 - badgeSize.width() - 8;

    if (painter)
        paintPanelRowCard(*painter, card, look.selected, colourAt(accent), 0.08, focused);

    qreal y = card.top() + kRowPadding;
    const qreal nameHeight = panelLines(painter, look.name, nameFont, {nameLeft, y}, nameWidth,
                                        kRowNameLines, Qt::white, cut);
    const qreal firstLine = std::max({kRowIcon, nameHeight, badgeSize.height()});
    if (painter) {
        // The icon is centred on the first line, but only up to a height of 36: a line of 30
        // lowers it by (30 - 18) / 2 = 6, while one of 50 counts as 36 and lowers it by 9.
        drawMarkerIcon(*painter, QStringLiteral("wheel"),
                       QRectF(left, y + (std::min(firstLine, 2 * kRowIcon) - kRowIcon) / 2,
                              kRowIcon, kRowIcon),
                       colourAt(look.iconColour));
        paintDispatcherPill(*painter,
                            QRectF(QPointF(left + inner - badgeSize.width(), y + 1), badgeSize),
                            badge, base);
    }
    y += firstLine;
    // The gap goes into both the start position and the sum, because panelLines answers the height
    // of its lines alone. A part that is absent adds neither gap nor height.
    if (!look.details.isEmpty())
        y += 4 + panelLines(painter, look.details, detailFont, {left, y + 4}, inner,
                            kRowDetailLines, colourAt(palette::secondaryText), cut);
    if (!look.lastSeen.isEmpty())
        y += 4 + panelLines(painter, look.lastSeen, seenFont, {left, y + 4}, inner, 1,
                            colourAt(palette::mutedText), cut);
    if (look.task)
        y += 8 + teamTaskCard(painter, *look.task, {left, y + 8}, inner, base, cut);
    return y + kRowPadding - card.top();
}

void TeamListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (index.row() >= m_model.looks().size())
        return;
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -kGap);
    const bool focused =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active);
    teamListRow(painter, m_model.look(index.row()), card, option.font, m_accent, focused);
}

QStringList TeamListRowDelegate::cutTexts(const TeamRowLook& look, qreal width, const QFont& base)
{
    QStringList cut;
    // Without a painter the accent and the focus go unused, so their values here do not affect the
    // result.
    teamListRow(nullptr, look, QRectF(0, 0, width, 0), base, accentColour(), false, &cut);
    return cut;
}

bool TeamListRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || index.row() >= m_model.looks().size())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    return showCutTextToolTip(
        event, view, cutTexts(m_model.look(index.row()), option.rect.width(), option.font));
}

QSize TeamListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.row() >= m_model.looks().size())
        return {};
    const qreal width = rowWidthOf(option);
    const qreal height = teamListRow(nullptr, m_model.look(index.row()), QRectF(0, 0, width, 0),
                                     option.font, m_accent, false);
    // Rounding up keeps a fraction of a pixel from being lost at the card's bottom: a height of
    // 61.3 becomes 62, and the gap makes the item 70.
    return QSize(int(width), int(std::ceil(height)) + kGap);
}

} // namespace zt
