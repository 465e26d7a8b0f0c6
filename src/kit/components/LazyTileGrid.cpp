/*
 * Shows a scrolling grid whose tiles are made only when their places come near the visible part.
 * setTiles() stores the factory and a list of empty slots; place() works out the columns, fills
 * the slots within reach and sizes the grid. Scrolling and resizing run place() again. A tile once
 * made is kept until the next setTiles().
 */
#include "kit/components/LazyTileGrid.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace zt {

LazyTileGrid::LazyTileGrid(Shape shape, QWidget* parent) : QScrollArea(parent), m_shape(shape)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // place() sizes the grid itself, so the scroll area must not stretch it to the viewport.
    setWidgetResizable(false);
    m_grid = new QWidget;
    setWidget(m_grid);
    // After setWidget, which turns the fill on.
    m_grid->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
}

void LazyTileGrid::setTiles(int count, Factory factory)
{
    for (QWidget* tile : std::as_const(m_tiles)) {
        if (!tile)
            continue;
        // Deletion waits for the event loop; hiding keeps the old tile from showing among the new
        // ones until then.
        tile->hide();
        tile->deleteLater();
    }
    m_factory = std::move(factory);
    m_tiles = QList<QWidget*>(std::max(0, count), nullptr);
    // Moving the bar runs place() through valueChanged, so the new slots must already be in place.
    // At 0 no signal comes, hence the call below.
    verticalScrollBar()->setValue(0);
    place();
}

QList<QWidget*> LazyTileGrid::madeTiles() const
{
    QList<QWidget*> made;
    for (QWidget* tile : m_tiles) {
        if (tile)
            made.append(tile);
    }
    return made;
}

void LazyTileGrid::place()
{
    const int gap = m_shape.gap;
    const int width = std::max(viewport()->width(), m_shape.maxTileWidth / 2);
    const int inner = width - 2 * gap;
    // Rounded up, so tiles shrink rather than pass their maximum. With a maximum of 200, a gap of
    // 10 and a width of 700, inner is 680, 690 / 210 gives 4 columns, and each tile is (680 - 30)
    // / 4 = 162 wide.
    m_columns =
        std::max(1, int(std::ceil(double(inner + gap) / double(m_shape.maxTileWidth + gap))));
    const int tileWidth =
        std::max(1, std::min(m_shape.maxTileWidth, (inner - (m_columns - 1) * gap) / m_columns));
    const int tileHeight = std::max(1, int(std::round(tileWidth / m_shape.aspect)));
    m_tileSize = QSize(tileWidth, tileHeight);
    // The screen shown and one more on each side.
    const int top = verticalScrollBar()->value();
    const int screen = std::max(viewport()->height(), tileHeight);
    const QRect near(0, top - screen, width, 3 * screen);
    for (int i = 0; i < m_tiles.size(); ++i) {
        const QRect at(gap + (i % m_columns) * (tileWidth + gap),
                       gap + (i / m_columns) * (tileHeight + gap), tileWidth, tileHeight);
        // A slot for which the factory returns null stays empty and is asked for again at the next
        // place().
        if (!m_tiles.at(i) && m_factory && at.intersects(near))
            m_tiles[i] = m_factory(i, m_grid);
        // Tiles already made are moved even when out of reach, as the column count may have
        // changed.
        if (QWidget* tile = m_tiles.at(i)) {
            tile->setGeometry(at);
            tile->show();
        }
    }
    // Rounds up to count a part-filled last row: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = int((m_tiles.size() + m_columns - 1) / m_columns);
    m_grid->resize(width, rows == 0 ? 0 : 2 * gap + rows * tileHeight + (rows - 1) * gap);
}

void LazyTileGrid::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    place();
}

bool LazyTileGrid::viewportEvent(QEvent* event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    // A scroll bar that comes or goes changes the width without resizing the area.
    if (event->type() == QEvent::Resize)
        place();
    return handled;
}

} // namespace zt
