#include "kit/components/TabStrip.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStripItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

namespace zt {

TabStrip::TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
                   QWidget* parent)
    : QWidget(parent)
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
    strip->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* item = new TabStripItem(
            titles[i], i == selectedIndex,
            [onSelect, i] {
                if (onSelect)
                    onSelect(i);
            },
            strip);
        m_items.append(item);
        row->addWidget(item);
    }
    row->addStretch();
    m_scroll->setWidget(strip);
    m_scroll->setFixedHeight(strip->sizeHint().height());
    column->addWidget(m_scroll);
    auto* line = new Surface(this);
    line->setFill(colourAt(palette::pageBackground));
    line->setFixedHeight(1);
    column->addWidget(line);
}

} // namespace zt
