#pragma once

#include "areas/relay/RelayState.h"
#include "kit/components/Surface.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace zt {

class ReceiverListTile;

// The card of the receivers: a tile for each in list order, the empty text without any, and
// "Add receiver" last. The engine publishes often (every routed event); while the receivers stay
// the same, in the same order, the tiles stay and only show their receiver anew.
class ReceiversSection : public Surface
{
public:
    ReceiversSection(std::function<void(const QString& receiverId)> onOpen,
                     std::function<void()> onAdd, QWidget* parent = nullptr);

    void showState(const RelayState& state);

    const QList<ReceiverListTile*>& tiles() const { return m_tiles; }
    QLabel* emptyText() const { return m_empty; }
    Surface* addButton() const { return m_add; }

private:
    void layOutTiles(const RelayState& state);

    std::function<void(const QString&)> m_onOpen;
    QVBoxLayout* m_tileColumn;
    QList<ReceiverListTile*> m_tiles;
    QList<QWidget*> m_dividers;
    QStringList m_ids;
    QLabel* m_empty;
    Surface* m_add;
};

} // namespace zt
