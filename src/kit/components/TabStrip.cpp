/*
 * Lays a row of TabStripItems in a scroll area that scrolls sideways, with a thin line below. The
 * strip keeps the selected index and passes it on to the items through setSelected(), while a
 * press on a tab is only reported to onSelect. shareWidthEvenly() and useKeyboard() are optional
 * steps that change the tabs already built.
 */
#include "kit/components/TabStrip.h"

#include "base/Palette.h"
#include "kit/components/AccentFollow.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStripItem.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

namespace zt {

TabStrip::TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
                   QWidget* parent)
    : QWidget(parent), m_selected(selectedIndex)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget;
    m_row = new QHBoxLayout(strip);
    m_row->setContentsMargins(12, 0, 12, 0);
    m_row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        // Each item holds its own copy of the callback and its index. The handler doesn't move the
        // selection itself; that is left to setSelected().
        auto* item = new TabStripItem(
            titles[i], i == selectedIndex,
            [onSelect, i] {
                if (onSelect)
                    onSelect(i);
            },
            strip);
        m_items.append(item);
        m_row->addWidget(item);
    }
    // Keeps the tabs packed to the left. It must stay the last item in the row, as
    // shareWidthEvenly() removes it by position.
    m_row->addStretch();
    m_scroll->setWidget(strip);
    // The scroll area fills the strip with the window's ground; the surface beneath shows
    // through instead.
    strip->setAutoFillBackground(false);
    m_scroll->setFixedHeight(strip->sizeHint().height());
    column->addWidget(m_scroll);
    auto* line = new Surface(this);
    line->setFill(colourAt(palette::pageBackground));
    line->setFixedHeight(1);
    column->addWidget(line);
    // Selects the same index again so that every item gets its state set anew when the accent
    // callback runs.
    followAccent(this, [this] { setSelected(m_selected); });
}

// An index outside the list, such as -1, leaves no tab selected.
void TabStrip::setSelected(int index)
{
    m_selected = index;
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setSelected(i == index);
}

// Call this at most once: it takes the last layout item to be the stretch, and a second call would
// take out a tab's item instead.
void TabStrip::shareWidthEvenly()
{
    // The trailing stretch goes: the tabs themselves take the room.
    delete m_row->takeAt(m_row->count() - 1);
    m_row->setContentsMargins(0, 0, 0, 0);
    for (TabStripItem* item : m_items) {
        m_row->setStretchFactor(item, 1);
        item->centreTitle();
    }
}

// Besides the ring and the name, this installs the filter that the arrow keys depend on.
void TabStrip::useKeyboard()
{
    for (TabStripItem* item : m_items) {
        item->setKeyboardFocusRing(colourAt(palette::white));
        item->setAccessibleName(item->title());
        item->installEventFilter(this);
    }
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The cast pointer is only compared, never followed, so an object that isn't a tab simply
        // gives -1.
        const int at = int(m_items.indexOf(static_cast<TabStripItem*>(watched)));
        const int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        if (at >= 0 && step != 0) {
            // Moves the focus, not the selection. On the first tab Left gives -1 and the focus
            // stays, but the key is still consumed, so it doesn't go on to the scroll area.
            const int next = at + step;
            if (next >= 0 && next < m_items.size())
                m_items[next]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zt
