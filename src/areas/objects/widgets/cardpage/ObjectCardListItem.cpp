/*
 * Measures and paints the object cards of a list view straight onto its painter. The height is
 * worked out once from the two fonts and given to every row, while paint fits the texts into that
 * fixed room. Painting goes from the ground and border through hover and focus to the dot and
 * texts, so later layers lie over earlier ones. Selection is not stored here: a callback answers
 * it per object, and the fade set from outside turns the answer into a border strength.
 */
#include "areas/objects/widgets/cardpage/ObjectCardListItem.h"

#include "areas/objects/texts/ObjectCardPageTexts.h"
#include "areas/objects/widgets/ObjectsTableDelegate.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/ElidedLines.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace zt {

namespace {

constexpr int kItemInsetLeft = 14;
constexpr int kItemInset = 12;
constexpr int kItemDot = 8;
constexpr int kItemDotGap = 8;
constexpr int kItemNameSize = 15;
constexpr int kItemLineSize = 13;
constexpr int kItemNameGap = 6;
constexpr qreal kItemRadius = 8;

QFont itemNameFont()
{
    QFont font;
    font.setPixelSize(kItemNameSize);
    font.setWeight(QFont::Medium);
    return font;
}

QFont itemLineFont()
{
    QFont font;
    font.setPixelSize(kItemLineSize);
    return font;
}

// The room right of the dot: a card 256 wide leaves 256 - 14 - 12 - 8 - 8 = 214 for the name. At
// least 1 is returned, so a very narrow card gives no zero or negative width.
int itemNameWidthOf(int cardWidth)
{
    return qMax(1, cardWidth - kItemInsetLeft - kItemInset - kItemDot - kItemDotGap);
}

} // namespace

ObjectCardListItemTexts objectCardListItemTexts(const MonitoredObject& object)
{
    const QString dash = QStringLiteral("—");
    return {objectCellLine(object.name, CommonTexts::unnamed()),
            ObjectCardPageTexts::numberPrefix() + objectCellLine(object.number, dash),
            ObjectCardPageTexts::hubIdPrefix() + objectCellLine(object.techId, dash)};
}

// The height is taken once here, so sizeHint needs no font metrics; it does not follow a later
// change of the application font.
ObjectCardListItem::ObjectCardListItem(std::function<bool(const MonitoredObject&)> isSelected,
                                       QObject* parent)
    : QStyledItemDelegate(parent), m_isSelected(std::move(isSelected)), m_cardHeight(cardHeight())
{
}

int ObjectCardListItem::cardHeight()
{
    const QFontMetrics name(itemNameFont());
    const QFontMetrics line(itemLineFont());
    return kItemInset + qMax(kItemDot, 2 * name.height()) + kItemNameGap + 2 * line.height() +
           kItemInset;
}

QSize ObjectCardListItem::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The load-more row too: the view takes one height for all.
    Q_UNUSED(index);
    // The gap is part of the row, and paint takes it off again: a card of 98 makes a row of 106.
    return {option.rect.width(), m_cardHeight + gapBelow};
}

void ObjectCardListItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // Another kind of model paints nothing, and the load-more row has no object to read.
    const auto* model = dynamic_cast<const ObjectsTableModel*>(index.model());
    if (!model || model->isLoadMoreRow(index.row()))
        return;
    const MonitoredObject& object = model->objects().at(index.row());
    const ObjectCardListItemTexts texts = objectCardListItemTexts(object);
    // Without a callback no object counts as selected.
    const bool selected = m_isSelected && m_isSelected(object);
    // The share picks one of three ways to draw: 1 or more a full border, between 0 and 1 a
    // partial one, otherwise none.
    const qreal border = m_fade.selectedShare(object.id, selected);
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -gapBelow);

    // The view's painter goes on to other rows, so pen, brush, font and hints are put back at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (border >= 1) {
        // The border as the accent ground showing around the card's own ground.
        painter->setBrush(colourAt(accentColour()));
        painter->drawRoundedRect(card, kItemRadius, kItemRadius);
        painter->setBrush(colourAt(palette::listItemSurface));
        // The inset leaves 4 of the accent visible on the left and 1 on the other sides.
        painter->drawRoundedRect(card.adjusted(4, 1, -1, -1), kItemRadius - 1, kItemRadius - 1);
    } else if (border > 0) {
        // Part way: the border alone, at its share, over the whole card's ground.
        painter->setBrush(colourAt(palette::listItemSurface));
        painter->drawRoundedRect(card, kItemRadius, kItemRadius);
        QPainterPath ring;
        ring.addRoundedRect(card, kItemRadius, kItemRadius);
        QPainterPath inside;
        inside.addRoundedRect(card.adjusted(4, 1, -1, -1), kItemRadius - 1, kItemRadius - 1);
        painter->setBrush(colourAt(accentColour(), border));
        // Only the ring between the two outlines is filled, so the translucent accent does not
        // tint the inside of the card.
        painter->drawPath(ring.subtracted(inside));
    } else {
        painter->setBrush(colourAt(palette::listItemSurface));
        painter->drawRoundedRect(card, kItemRadius, kItemRadius);
    }
    if (option.state.testFlag(QStyle::State_MouseOver)) {
        painter->setBrush(colourAt(palette::white, 0.04));
        painter->drawRoundedRect(card, kItemRadius, kItemRadius);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colourAt(palette::white, 0.6), 1));
        // A pen 1 wide is centred on its path, so half a pixel inwards keeps the whole line inside
        // the card.
        painter->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kItemRadius, kItemRadius);
        // The pen goes off again, or the status dot would get an outline.
        painter->setPen(Qt::NoPen);
    }

    const QFont nameFont = itemNameFont();
    const QFontMetrics nameMetrics(nameFont);
    const int left = int(card.left()) + kItemInsetLeft;
    const int nameLeft = left + kItemDot + kItemDotGap;
    const int nameWidth = itemNameWidthOf(int(card.width()));
    const QStringList lines = elidedLines(texts.name, nameFont, nameWidth, 2);
    // A name of one line leaves the room of the second one: the three lines sit in the middle.
    const int top = int(card.top()) + kItemInset +
                    (2 - int(qMax<qsizetype>(1, lines.size()))) * nameMetrics.height() / 2;
    painter->setBrush(colourAt(object.online ? palette::accentBlue : palette::mutedText));
    painter->drawEllipse(
        QRectF(left, top + (nameMetrics.height() - kItemDot) / 2.0, kItemDot, kItemDot));

    painter->setFont(nameFont);
    painter->setPen(colourAt(palette::white));
    int y = top;
    for (const QString& line : lines) {
        painter->drawText(QRect(nameLeft, y, nameWidth, nameMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += nameMetrics.height();
    }
    // Counted from top again: with the sizes above, one name line puts the number at 12 + 9 + 18 +
    // 6 = 45, two put it at 54. The dot's height is the minimum if there are no lines.
    y = top + qMax(kItemDot, nameMetrics.height() * int(lines.size())) + kItemNameGap;

    const QFont lineFont = itemLineFont();
    const QFontMetrics lineMetrics(lineFont);
    // These lines start under the dot rather than under the name, so a card 256 wide gives them
    // 256 - 12 - 14 = 230.
    const int lineWidth = int(card.right()) - kItemInset - left;
    painter->setFont(lineFont);
    painter->setPen(colourAt(palette::secondaryText));
    for (const QString& line : {texts.number, texts.hubId}) {
        painter->drawText(QRect(left, y, lineWidth, lineMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          lineMetrics.elidedText(line, Qt::ElideRight, lineWidth));
        y += lineMetrics.height();
    }
    painter->restore();
}

} // namespace zt
