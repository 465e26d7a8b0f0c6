#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;
class QScrollArea;

namespace zt {

class TabStripItem;

// A horizontally scrolling row of tabs over a thin line. The chosen tab is underlined and
// titled in the accent colour and follows it while the accent changes.
class TabStrip : public QWidget
{
public:
    TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
             QWidget* parent = nullptr);

    const QList<TabStripItem*>& items() const { return m_items; }
    QScrollArea* scrollArea() const { return m_scroll; }
    int selectedIndex() const { return m_selected; }

    // Shows another tab as the chosen one without reporting it, for a strip that outlives the
    // choice.
    void setSelected(int index);
    // Every tab takes an equal share of the strip's width, its title centred: a switch of a
    // few tabs rather than a scrolling row.
    void shareWidthEvenly();
    // Every tab takes Tab and shows a ring while focused; Space or Enter chooses it, and the
    // left and right arrows move the keyboard to the neighbouring tab.
    void useKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_scroll;
    QHBoxLayout* m_row;
    QList<TabStripItem*> m_items;
    int m_selected;
};

} // namespace zt
