#pragma once

#include <QtWidgets/QScrollArea>

#include <functional>

namespace zt {

// Tiles of one shape in as many columns as the width takes, each at most maxTileWidth wide,
// scrolling down. A tile is made only when it comes within a screen of the visible part, so a
// list of hundreds asks for the pictures of the first screen only; made tiles stay.
class LazyTileGrid : public QScrollArea
{
public:
    struct Shape
    {
        int maxTileWidth = 240;
        int gap = 12;
        // width : height
        double aspect = 1.12;
    };
    using Factory = std::function<QWidget*(int index, QWidget* parent)>;

    explicit LazyTileGrid(Shape shape, QWidget* parent = nullptr);

    // Drops the tiles made so far; the factory makes tile index when it is first needed.
    void setTiles(int count, Factory factory);
    void clear() { setTiles(0, {}); }

    int count() const { return int(m_tiles.size()); }
    // Null until made.
    QWidget* tileAt(int index) const { return m_tiles.value(index); }
    // The tiles made so far, in list order.
    QList<QWidget*> madeTiles() const;
    int columns() const { return m_columns; }
    QSize tileSize() const { return m_tileSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void place();

    Shape m_shape;
    Factory m_factory;
    QWidget* m_grid;
    QList<QWidget*> m_tiles;
    int m_columns = 1;
    QSize m_tileSize;
};

} // namespace zt
