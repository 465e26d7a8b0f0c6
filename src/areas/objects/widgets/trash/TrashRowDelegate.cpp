/*
 * Paints a bin entry's texts and its restore action straight onto the list, with no widget per
 * row, and answers clicks and tooltips by working out the same boxes again. Painting, clicking and
 * hovering all cut the gap off the item's box first and take their columns from TrashColumns, so
 * what is drawn and what reacts coincide. Texts and the right to restore come from TrashListModel,
 * to which the index's model is cast unchecked: the view must use that model directly, without a
 * proxy.
 */
#include "areas/objects/widgets/trash/TrashRowDelegate.h"

#include "areas/objects/trash/TrashRowTexts.h"
#include "areas/objects/widgets/trash/TrashColumns.h"
#include "areas/objects/widgets/trash/TrashListModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace zt {

namespace {

constexpr int kTrashTextSize = 13;
constexpr int kTrashButtonHeight = 40;
constexpr int kTrashIconSize = 18;
constexpr qreal kTrashInertOpacity = 0.4;

// Sets font and pen on the painter and leaves them so; paint() saves and restores the painter
// around its calls.
void drawTrashCell(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                   Qt::Alignment align = Qt::AlignLeft)
{
    QFont font = painter.font();
    font.setPixelSize(kTrashTextSize);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(colour);
    // One line: a long, multi-line or right-to-left text from the service ends in an ellipsis.
    QString line = text;
    // Each break becomes one space, so "A\r\nB" is drawn with two spaces between the letters.
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    const QString shown = QFontMetrics(font).elidedText(line, Qt::ElideRight, box.width());
    painter.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// The label needs room beside the icon and the 8 px between them: a 148 px button leaves 148 - 18
// - 8 = 122 px, so a label of 122 px still fits and one of 123 px does not.
bool trashLabelFits(const QFontMetrics& metrics, const QString& label, const QRect& button)
{
    return metrics.horizontalAdvance(label) <= button.width() - kTrashIconSize - 8;
}

// Shared by paint() and helpEvent(), so that both measure the label at the same size and weight
// when they decide whether it fits.
QFont trashButtonFont(QFont font)
{
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    return font;
}

// The item's box without the gap below it: 47 px high from sizeHint(), 45 px here. The gap is left
// unpainted and separates the rows.
QRect trashRowBox(const QRect& rect)
{
    return rect.adjusted(0, 0, 0, -TrashRowDelegate::kRowGap);
}

} // namespace

TrashRowDelegate::TrashRowDelegate(std::function<void(int row)> onRestore, QObject* parent)
    : QStyledItemDelegate(parent), m_onRestore(std::move(onRestore))
{
}

// Expects the box without the gap. In a 45 px row the 40 px button starts (45 - 40) / 2 = 2 px
// below the top, rounded down.
QRect TrashRowDelegate::buttonRect(const QRect& row)
{
    const QRect action = TrashColumns::within(row).at(TrashColumns::action);
    return QRect(action.left(), row.top() + (row.height() - kTrashButtonHeight) / 2, action.width(),
                 kTrashButtonHeight);
}

void TrashRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const auto* model = static_cast<const TrashListModel*>(index.model());
    const TrashRowTexts& texts = model->textsAt(index.row());
    const QRect row = trashRowBox(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(row, colourAt(palette::white, 0.06));
    // A second translucent layer over the first, so a hovered row is lighter than its neighbours.
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, colourAt(palette::white, 0.04));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(colourAt(palette::white, 0.5));
        // drawRect strokes the right and bottom edges at left + width and top + height, one past
        // the box, hence one less each way.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    const QList<QRect> cells = TrashColumns::within(row);
    drawTrashCell(*painter, cells[TrashColumns::number], texts.number, colourAt(palette::white));
    drawTrashCell(*painter, cells[TrashColumns::name], texts.name, colourAt(palette::white));
    drawTrashCell(*painter, cells[TrashColumns::address], texts.address,
                  colourAt(palette::white, 0.75));
    drawTrashCell(*painter, cells[TrashColumns::deleted], texts.deleted,
                  colourAt(palette::secondaryText));
    drawTrashCell(*painter, cells[TrashColumns::left], texts.left,
                  colourAt(palette::secondaryText));

    // The same test that editorEvent() makes, so a faded button is also one that ignores clicks.
    const bool enabled = model->canRestore(index.row());
    const QColor ink = colourAt(accentColour(), enabled ? 1.0 : kTrashInertOpacity);
    const QRect button = buttonRect(row);
    // A new ink gets a null image here, which is then rendered and kept for later rows. The key
    // includes the alpha, so the faded ink has an image of its own.
    QImage& icon = m_icons[ink.rgba()];
    if (icon.isNull()) {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        icon = svg::render(svg::withCurrentColour(
                               svg::assetBytes(QStringLiteral("assets/icons/refresh.svg")), ink),
                           QSize(kTrashIconSize, kTrashIconSize) * ratio, BoxFit::contain);
        icon.setDevicePixelRatio(ratio);
    }
    const QFont font = trashButtonFont(painter->font());
    painter->setFont(font);
    painter->setPen(ink);
    // Right-aligned: the icon sits just before the label, however long the language makes it;
    // the icon alone, centred, where the label has no room (its text is then the tooltip).
    const QFontMetrics metrics(font);
    // This branch returns early and so has to restore the painter itself.
    if (!trashLabelFits(metrics, model->restoreLabel(), button)) {
        painter->drawImage(QPoint(button.center().x() - kTrashIconSize / 2,
                                  button.center().y() - kTrashIconSize / 2),
                           icon);
        painter->restore();
        return;
    }
    const QString& label = model->restoreLabel();
    const int labelWidth = metrics.horizontalAdvance(label);
    // QRect::right() is left + width - 1, so the + 1 puts the label's last pixel on the button's.
    // With a button from 0 to 147 and a 60 px label, the label starts at 88 and the icon at 88 - 8
    // - 18 = 62.
    const QRect labelBox(button.right() - labelWidth + 1, button.top(), labelWidth,
                         button.height());
    painter->drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    painter->drawImage(
        QPoint(labelBox.left() - 8 - kTrashIconSize, button.center().y() - kTrashIconSize / 2),
        icon);
    painter->restore();
}

// The height is the same for every row, which the list's uniform item sizes depend on.
QSize TrashRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), kRowHeight + kRowGap};
}

// Acts on the release of the left button inside the button's box and reports the event as handled;
// anything else, including a click on a faded button, goes on to the base class.
bool TrashRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* trash = static_cast<const TrashListModel*>(model);
        if (mouse->button() == Qt::LeftButton &&
            buttonRect(trashRowBox(option.rect)).contains(mouse->position().toPoint()) &&
            trash->canRestore(index.row())) {
            m_onRestore(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Tries the button first, then the name. The box handed to showText lets Qt hide the tip once the
// pointer leaves it.
bool TrashRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto* model = static_cast<const TrashListModel*>(index.model());
    const QRect name = TrashColumns::within(trashRowBox(option.rect)).at(TrashColumns::name);
    const QRect button = buttonRect(trashRowBox(option.rect));
    // A label that is drawn in full needs no tip, so the pointer then falls through to the name
    // test below and the tip is hidden.
    if (button.contains(event->pos()) && !trashLabelFits(QFontMetrics(trashButtonFont(option.font)),
                                                         model->restoreLabel(), button)) {
        QToolTip::showText(event->globalPos(), plainToolTip(model->restoreLabel()),
                           view->viewport(), button);
        return true;
    }
    if (!name.contains(event->pos())) {
        QToolTip::hideText();
        return true;
    }
    const TrashRowTexts& texts = model->textsAt(index.row());
    QToolTip::showText(event->globalPos(), plainToolTip(texts.nameToolTip), view->viewport(), name);
    return true;
}

} // namespace zt
