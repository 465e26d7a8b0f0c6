#pragma once

#include "areas/objects/facilities/MyFacility.h"

#include <QtCore/QList>
#include <QtWidgets/QScrollArea>

#include <functional>

namespace zt {

class FacilityTile;
class ProviderScope;

// The facilities as tiles in a scrolled grid, 12 apart and 12 from the edges: as many columns
// as keep each tile at most 480 wide, every tile exactly 104 high. Tiles are made as they
// come into view and kept, so a thousand facilities open as fast as ten; Tab and the arrow
// keys move between tiles, scrolling the one reached into view.
class HubObjectGrid : public QScrollArea
{
public:
    static constexpr int kGap = 12;
    static constexpr int kMaxTileWidth = 480;
    static constexpr int kTileHeight = 104;

    HubObjectGrid(ProviderScope& scope, std::function<void(const MyFacility&)> onOpen,
                  QWidget* parent = nullptr);

    // Replaces the tiles from the first facility that changed on; the same items change nothing.
    void setItems(const QList<MyFacility>& items);
    const QList<MyFacility>& items() const { return m_items; }

    // For a width of the grid's inside: how many columns, and how wide a tile is.
    static int columnsFor(int width);
    static int tileWidthFor(int width);
    int columns() const;

    // The tiles made so far, in the order of the items.
    const QList<FacilityTile*>& tiles() const { return m_tiles; }
    // The tile of that item, made now if it was not yet.
    FacilityTile* tileAt(int index);

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTiles();
    void makeTilesInView();
    void makeTilesUpTo(int index);
    QRect tileRect(int index) const;

    ProviderScope& m_scope;
    std::function<void(const MyFacility&)> m_onOpen;
    QList<MyFacility> m_items;
    QList<FacilityTile*> m_tiles;
    QWidget* m_content;
};

} // namespace zt
