/*
 * Lays out facility tiles at computed positions inside one content widget and makes the tile
 * widgets lazily, as scrolling, resizing or keyboard focus comes near them. The item list and the
 * tile list run in parallel: the tiles cover a leading part of the items, and a tile's position in
 * its list is its item's index. New items first drop the tiles that no longer match, then the
 * content is sized, then the missing tiles in view are made. An event filter on the tiles turns
 * keys into moves between indexes.
 */
#include "areas/objects/widgets/facilities/HubObjectGrid.h"

#include "areas/objects/widgets/facilities/FacilityTile.h"
#include "kit/components/DarkScrollBar.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace zt {

HubObjectGrid::HubObjectGrid(ProviderScope& scope, std::function<void(const MyFacility&)> onOpen,
                             QWidget* parent)
    : QScrollArea(parent), m_scope(scope), m_onOpen(std::move(onOpen)), m_content(new QWidget(this))
{
    setObjectName(QStringLiteral("hubObjectGrid"));
    setFrameShape(QFrame::NoFrame);
    // The content is kept exactly as wide as the viewport, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // placeTiles sets the size of the content itself; a resizable widget would have it overridden
    // by the scroll area.
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    // The panel's own ground shows through.
    setStyleSheet(QStringLiteral("QScrollArea#hubObjectGrid { background: transparent; }"
                                 "QScrollArea#hubObjectGrid > QWidget { background: transparent; }"
                                 "QScrollArea#hubObjectGrid > QWidget > QWidget"
                                 " { background: transparent; }") +
                  darkScrollBarStyle());
    viewport()->setAutoFillBackground(false);
    setWidget(m_content);
    // After setWidget, which turns the fill on.
    m_content->setAutoFillBackground(false);
    // Scrolling down is what asks for further tiles; scrolling back up finds them already made.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeTilesInView(); });
}

// Works on the width less the two outer gaps, and gives at least one column even for a width of
// zero. A width of 996 leaves 972 inside and gives 1475 / 492 = 2 columns of exactly 480; at 997
// it is 1476 / 492 = 3 columns.
int HubObjectGrid::columnsFor(int width)
{
    const int inside = std::max(0, width - 2 * kGap);
    // Rounded up: one column more as soon as the tiles would grow past their widest.
    const int columns = (inside + kGap + kMaxTileWidth + kGap - 1) / (kMaxTileWidth + kGap);
    return std::max(1, columns);
}

int HubObjectGrid::tileWidthFor(int width)
{
    const int columns = columnsFor(width);
    const int inside = std::max(0, width - 2 * kGap);
    // Only the gaps between columns come off here, the outer ones are already gone. For a width of
    // 1000 that is (976 - 24) / 3 = 317, the remainder of the division staying empty at the right.
    return std::max(0, (inside - (columns - 1) * kGap) / columns);
}

int HubObjectGrid::columns() const
{
    return columnsFor(viewport()->width());
}

void HubObjectGrid::setItems(const QList<MyFacility>& items)
{
    if (items == m_items)
        return;
    // A refresh keeps the tiles of the facilities it left as they were, with their pictures
    // loaded; from the first that changed on, the tiles are made again.
    qsizetype kept = 0;
    while (kept < m_tiles.size() && kept < items.size() &&
           m_tiles.at(kept)->facility() == items.at(kept))
        ++kept;
    // Deleted from the end, so the tiles left are still a gapless run from item 0 and their
    // captured indexes stay right.
    while (m_tiles.size() > kept)
        delete m_tiles.takeLast();
    m_items = items;
    // The content gets its new height first, since that can move the scroll bar, whose value
    // decides which tiles are in view.
    placeTiles();
    makeTilesInView();
}

QRect HubObjectGrid::tileRect(int index) const
{
    const int width = viewport()->width();
    const int perRow = columnsFor(width);
    const int tileWidth = tileWidthFor(width);
    const int row = index / perRow;
    const int column = index % perRow;
    return {kGap + column * (tileWidth + kGap), kGap + row * (kTileHeight + kGap), tileWidth,
            kTileHeight};
}

void HubObjectGrid::placeTiles()
{
    const int perRow = columns();
    // Rounded up for a last row partly filled: 5 items in 2 columns take 3 rows, and the content
    // is 12 + 3 * 116 = 360 high.
    const int rows = (int(m_items.size()) + perRow - 1) / perRow;
    const int height = rows == 0 ? 0 : kGap + rows * (kTileHeight + kGap);
    m_content->resize(viewport()->width(), height);
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setGeometry(tileRect(i));
}

void HubObjectGrid::makeTilesInView()
{
    if (m_items.isEmpty())
        return;
    const int perRow = columns();
    // With the view's lower edge at 600 in the content, 600 / 116 = 5 is the last row showing and
    // row 6 is added; in 2 columns tiles up to index 13 are made.
    const int bottom = verticalScrollBar()->value() + viewport()->height();
    // One row more than shows, so that the next Tab finds its tile.
    const int lastRow = bottom / (kTileHeight + kGap) + 1;
    makeTilesUpTo(std::min(int(m_items.size()) - 1, (lastRow + 1) * perRow - 1));
}

// Makes the tiles in order without leaving any out, so a jump to a far index also makes those
// before it. An index already covered changes nothing.
void HubObjectGrid::makeTilesUpTo(int index)
{
    while (m_tiles.size() <= index && m_tiles.size() < m_items.size()) {
        const int at = int(m_tiles.size());
        auto* tile = new FacilityTile(
            m_scope, m_items.at(at),
            [this, at] {
                // The item is looked up at the press by its index, which setItems keeps valid by
                // remaking tiles from the first difference on.
                if (m_onOpen && at < m_items.size())
                    m_onOpen(m_items.at(at));
            },
            m_content);
        tile->setGeometry(tileRect(at));
        tile->installEventFilter(this);
        // Chains the new tile behind the last one, so that Tab follows the order of the items.
        if (!m_tiles.isEmpty())
            QWidget::setTabOrder(m_tiles.last(), tile);
        m_tiles.append(tile);
        tile->show();
    }
}

FacilityTile* HubObjectGrid::tileAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    makeTilesUpTo(index);
    return m_tiles.at(index);
}

bool HubObjectGrid::viewportEvent(QEvent* event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    // Also when the scroll bar comes or goes and takes or gives back its width.
    if (event->type() == QEvent::Resize) {
        placeTiles();
        makeTilesInView();
    }
    return handled;
}

bool HubObjectGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* tile = dynamic_cast<FacilityTile*>(watched);
    // An object that is not a tile in the list gets -1 and goes on to the base class untouched.
    const int index = tile ? int(m_tiles.indexOf(tile)) : -1;
    if (index < 0)
        return QScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        ensureWidgetVisible(tile, 0, kGap);
        // Makes the tiles up to the one a row below the focused tile, so both Tab and Down have
        // theirs ready.
        makeTilesUpTo(std::min(int(m_items.size()) - 1, index + columns()));
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int next = -1;
        switch (key->key()) {
        case Qt::Key_Left:
            next = index - 1;
            break;
        case Qt::Key_Right:
            next = index + 1;
            break;
        case Qt::Key_Up:
            next = index - columns();
            break;
        case Qt::Key_Down:
            next = index + columns();
            break;
        // The next tile even when it is made only now; past the last one Tab leaves the grid.
        case Qt::Key_Tab:
            // Tab with a modifier held is left to the base class.
            if (key->modifiers() == Qt::NoModifier)
                next = index + 1;
            break;
        case Qt::Key_Backtab:
            next = index - 1;
            break;
        default:
            break;
        }
        // A target outside the items leaves the key unhandled here: with 7 items in 3 columns,
        // Down from index 5 would reach 8. Otherwise the focus set here comes back as FocusIn,
        // which scrolls the tile into view.
        if (next >= 0 && next < m_items.size()) {
            tileAt(next)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace zt
