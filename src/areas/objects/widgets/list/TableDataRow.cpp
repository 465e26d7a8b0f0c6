/*
 * Gives table rows one look in two ways, as a widget holding ready-made cells and as a painting
 * function, both measured by listlook.
 */
#include "areas/objects/widgets/list/TableDataRow.h"

#include "areas/objects/widgets/list/ListLook.h"
#include "base/Palette.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

TableDataRow::TableDataRow(const QList<QWidget*>& cells, std::function<void()> action,
                           QWidget* parent)
    : Surface(parent)
{
    setFixedHeight(listlook::dataRowHeight);
    setFill(colourAt(palette::white, listlook::dataRowFill));
    setHoverOverlay(colourAt(palette::white, listlook::dataRowInk));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(listlook::dataRowInset, 0, listlook::dataRowInset, 0);
    row->setSpacing(0);
    for (QWidget* cell : cells) {
        // The row becomes the cells' parent and deletes them with itself.
        cell->setParent(this);
        row->addWidget(cell, 1);
    }
    if (action) {
        setOnPress(std::move(action));
        setKeyboardFocusRing(colourAt(palette::white));
    }
}

QRect paintTableDataRow(QPainter& painter, const QRect& rect, bool hovered)
{
    // The height is fixed, whatever rect holds: a rect 47 high leaves its lowest 2 px unpainted as
    // the gap.
    const QRect ground(rect.left(), rect.top(), rect.width(), listlook::dataRowHeight);
    painter.fillRect(ground, colourAt(palette::white, listlook::dataRowFill));
    if (hovered)
        painter.fillRect(ground, colourAt(palette::white, listlook::dataRowInk));
    // A rect 300 wide starting at 0 gives cells from 16, 268 wide.
    return ground.adjusted(listlook::dataRowInset, 0, -listlook::dataRowInset, 0);
}

} // namespace zt
