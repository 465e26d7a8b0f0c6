/*
 * Places tiles of one height by hand, without a QLayout. Both setTiles() and resizeEvent() end in
 * place(), which sets each tile's geometry. The height reported to the surrounding layout and the
 * positions rest on the same columnsFor(), so they agree on the number of rows. The largest tile
 * width plus the spacing is a divisor there and must be above zero.
 */
#include "areas/objects/widgets/config/RecordGrid.h"

#include <algorithm>

namespace zt {

RecordGrid::RecordGrid(int tileHeight, int maxTileWidth, int spacing, QWidget* parent)
    : QWidget(parent), m_tileHeight(tileHeight), m_maxTileWidth(maxTileWidth), m_spacing(spacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void RecordGrid::setTiles(const QList<QWidget*>& tiles)
{
    for (QWidget* old : std::as_const(m_tiles)) {
        // A tile present in both lists is kept, so callers can hand the same widgets back.
        if (!tiles.contains(old))
            old->deleteLater();
    }
    m_tiles = tiles;
    for (QWidget* tile : std::as_const(m_tiles)) {
        tile->setParent(this);
        tile->show();
    }
    // The surrounding layout has to ask for the height again. The width may stay the same and
    // bring no resize event, hence the direct place().
    updateGeometry();
    place();
}

int RecordGrid::columnsFor(int width) const
{
    // The fewest columns whose tiles are no wider than the largest tile.
    const int step = m_maxTileWidth + m_spacing;
    // Rounds up: with tiles of at most 300 and spacing 10, a width of 920 gives 1239 / 310 = 3
    // columns of 300, while 921 gives 4 columns of 222.
    return std::max(1, (width + m_spacing + step - 1) / step);
}

int RecordGrid::heightForWidth(int width) const
{
    if (m_tiles.isEmpty())
        return 0;
    const int columns = columnsFor(width);
    // Rounds up so that a partly filled last row counts: 7 tiles in 3 columns take 3 rows.
    const int rows = int((m_tiles.size() + columns - 1) / columns);
    return rows * m_tileHeight + (rows - 1) * m_spacing;
}

QSize RecordGrid::sizeHint() const
{
    return {m_maxTileWidth, heightForWidth(m_maxTileWidth)};
}

QSize RecordGrid::minimumSizeHint() const
{
    return {0, m_tiles.isEmpty() ? 0 : m_tileHeight};
}

void RecordGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void RecordGrid::place()
{
    const int width = this->width();
    const int columns = columnsFor(width);
    const int tileWidth = std::max(1, (width - (columns - 1) * m_spacing) / columns);
    for (int index = 0; index < m_tiles.size(); ++index) {
        const int row = index / columns;
        const int column = index % columns;
        m_tiles[index]->setGeometry(column * (tileWidth + m_spacing),
                                    row * (m_tileHeight + m_spacing), tileWidth, m_tileHeight);
    }
}

} // namespace zt
