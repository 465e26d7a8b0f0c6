#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QScrollArea;

namespace zt {

class TabStripItem;

// A horizontally scrolling row of tabs over a thin line.
class TabStrip : public QWidget
{
public:
    TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
             QWidget* parent = nullptr);

    const QList<TabStripItem*>& items() const { return m_items; }
    QScrollArea* scrollArea() const { return m_scroll; }

private:
    QScrollArea* m_scroll;
    QList<TabStripItem*> m_items;
};

} // namespace zt
