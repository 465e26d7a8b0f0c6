/*
 * Flows items from left to right and starts a new row when the next one does not fit. arrange does
 * all the computing: heightForWidth runs it without moving anything and setGeometry runs it to
 * place the items, so the measured height and the placement agree. The layout owns its items and
 * deletes them in the destructor and in clearWidgets; only the latter disposes of their widgets
 * too.
 */
#include "kit/components/WrapLayout.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>

namespace zt {

WrapLayout::WrapLayout(int spacing, int rowSpacing, QWidget* parent)
    : QLayout(parent), m_spacing(spacing), m_rowSpacing(rowSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int WrapLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* WrapLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index)
{
    // Null for a bad index is what ends the loops that empty the layout.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations WrapLayout::expandingDirections() const
{
    return {};
}

int WrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As wide as the widest item rather than their sum, since each item can have a row to itself.
QSize WrapLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize WrapLayout::sizeHint() const
{
    return minimumSize();
}

void WrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

void WrapLayout::clearWidgets()
{
    while (QLayoutItem* item = takeAt(0)) {
        // Later, not now: the widget may be the one whose press is being handled.
        if (QWidget* widget = item->widget()) {
            // Hidden at once, because the deletion waits for the event loop and the widget would
            // stay visible until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void WrapLayout::setRowsCentred(bool centred)
{
    m_centred = centred;
    invalidate();
}

int WrapLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    QList<std::pair<QLayoutItem*, QSize>> row;
    int rowWidth = 0;
    int rowHeight = 0;
    // A row is placed only when it is complete, because centring needs its final width.
    const auto place = [&] {
        int x = area.x() + (m_centred ? std::max(0, (area.width() - rowWidth) / 2) : 0);
        for (const auto& [item, hint] : row) {
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + m_spacing;
        }
    };
    bool any = false;
    for (QLayoutItem* item : m_items) {
        // Hidden widgets count as empty and take neither room nor spacing.
        if (item->isEmpty())
            continue;
        // A chip wider than the row is narrowed to it rather than left hanging out.
        const QSize hint =
            item->sizeHint().boundedTo(QSize(std::max(area.width(), 1), QWIDGETSIZE_MAX));
        // With a width of 100 and a spacing of 8, items of 40, 40 and 30 break before the third:
        // 88 + 8 + 30 is 126. The first item of a row is exempt, or one as wide as the area would
        // leave an empty row above it.
        if (!row.isEmpty() && rowWidth + m_spacing + hint.width() > area.width()) {
            place();
            y += rowHeight + m_rowSpacing;
            row.clear();
            rowWidth = 0;
            rowHeight = 0;
        }
        rowWidth += (row.isEmpty() ? 0 : m_spacing) + hint.width();
        row.append({item, hint});
        rowHeight = std::max(rowHeight, hint.height());
        any = true;
    }
    // The loop places a row only when another follows, so the last one is still waiting here.
    place();
    const QMargins margins = contentsMargins();
    // y already includes the top margin. Two rows of 20 with a row spacing of 6 and no margins
    // give 26 + 20 = 46; without visible items only the margins count.
    return any ? y + rowHeight - rect.y() + margins.bottom() : margins.top() + margins.bottom();
}

} // namespace zt
