#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace zt {

// Lays out tiles of one height in rows: as many columns as tiles of at most maxTileWidth fit,
// the tiles sharing the row's width, spacing apart both ways. It grows as tall as its rows.
class RecordGrid : public QWidget
{
public:
    RecordGrid(int tileHeight, int maxTileWidth, int spacing, QWidget* parent = nullptr);

    // The grid takes the tiles over; the ones it held before and no longer holds go.
    void setTiles(const QList<QWidget*>& tiles);
    const QList<QWidget*>& tiles() const { return m_tiles; }
    int columnsFor(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int m_tileHeight;
    int m_maxTileWidth;
    int m_spacing;
    QList<QWidget*> m_tiles;
};

} // namespace zt
