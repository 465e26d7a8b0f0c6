#include "kit/components/TabStripItem.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TabStripItem::TabStripItem(const QString& title, bool selected, std::function<void()> onPress,
                           QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setUnderline(selected ? accent : QColor(Qt::transparent), 2);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 14, 10, 14);
    m_label = makeLabel(title, 13, selected ? 600 : 400,
                        selected ? accent : colourAt(palette::secondaryText), this);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
}

QString TabStripItem::title() const
{
    return m_label->text();
}

QColor TabStripItem::titleColour() const
{
    return labelColour(m_label);
}

int TabStripItem::titleWeight() const
{
    return m_label->font().weight();
}

} // namespace zt
