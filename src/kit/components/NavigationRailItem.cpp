/*
 * Builds one pressable entry of a bar, an icon above a label. Selection and accent are read in the
 * constructor only, so a change of either needs a new item. Compact mode hides the label but does
 * not empty it, which lets labelText() and fullWidth() go on reading from it.
 */
#include "kit/components/NavigationRailItem.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LineHeight.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

NavigationRailItem::NavigationRailItem(const SectionLink& link, bool selected,
                                       std::function<void()> onPress, QWidget* parent)
    : Surface(parent), m_link(link)
{
    const QColor accent = colourAt(accentColour());
    const QColor foreground = selected ? accent : colourAt(palette::white, 0.6);
    setRadius(8);
    setFill(selected ? withOpacity(accent, 0.10) : QColor(Qt::transparent));
    setHoverOverlay(colourAt(palette::white, 0.05));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    m_icon = new SvgIcon(link.icon, 28, foreground, BoxFit::contain, this);
    // The icon lets the mouse through, so a press on it reaches the item.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    // A link may come without a label function; the text is then empty.
    m_label = makeLabel(link.label ? (*link.label)() : QString(), 10, selected ? 600 : 500,
                        foreground, this);
    m_label->setAlignment(Qt::AlignHCenter);
    setLineHeight(*m_label, 1.0);
    column->addWidget(m_label, 0, Qt::AlignHCenter);
    // Read from the finished label, so this has to come after its text is set.
    setAccessibleName(labelText());
    setOnPress(std::move(onPress));
}

void NavigationRailItem::setCompact(bool compact)
{
    m_label->setHidden(compact);
    setToolTip(compact ? labelText() : QString());
}

bool NavigationRailItem::isCompact() const
{
    return m_label->isHidden();
}

int NavigationRailItem::fullWidth() const
{
    // A hidden label still gives its size hint, so compact mode does not change the result. With
    // an icon 28 wide and a label of 50, the item needs 50 + 12 + 12 = 74.
    const QMargins margins = layout()->contentsMargins();
    const int icon = std::max(m_icon->sizeHint().width(), m_icon->minimumWidth());
    return std::max(icon, m_label->sizeHint().width()) + margins.left() + margins.right();
}

QString NavigationRailItem::labelText() const
{
    // setLineHeight() has turned the label's text into markup, which text() would return as it is.
    return labelPlainText(*m_label);
}

QColor NavigationRailItem::foreground() const
{
    return labelColour(m_label);
}

int NavigationRailItem::labelWeight() const
{
    return m_label->font().weight();
}

} // namespace zt
