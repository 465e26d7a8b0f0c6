/*
 * Lays out one tab as a padded label on a pressable surface and restyles it as it is chosen or
 * dropped. The constructor and later callers share setSelected, which changes underline, weight
 * and text colour together. The title getters read from the label itself, so there is no second
 * copy to keep in step.
 */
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
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 14, 10, 14);
    m_label = makeLabel(title, 13, QFont::Normal, colourAt(palette::secondaryText), this);
    row->addWidget(m_label);
    // Only once the label exists, since setSelected reads and rewrites its font and palette.
    setSelected(selected);
    setOnPress(std::move(onPress));
}

void TabStripItem::setSelected(bool selected)
{
    m_selected = selected;
    // Read afresh on each call, so calling again with the same value brings a chosen tab to a
    // changed accent.
    const QColor accent = colourAt(accentColour());
    setUnderline(selected ? accent : QColor(Qt::transparent), 2);
    QFont font = m_label->font();
    font.setWeight(QFont::Weight(selected ? 600 : 400));
    m_label->setFont(font);
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, selected ? accent : colourAt(palette::secondaryText));
    m_label->setPalette(colours);
}

void TabStripItem::centreTitle()
{
    m_label->setAlignment(Qt::AlignCenter);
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
