/*
 * Builds a pressable button whose icon and label share one ink; the accent flag picks that ink and
 * the ground together, and presses go through the Surface base.
 */
#include "areas/objects/widgets/list/SidebarActionButton.h"

#include "areas/objects/widgets/list/ListLook.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SidebarActionButton::SidebarActionButton(const QString& label, std::function<void()> action,
                                         const QString& iconName, bool accent, QWidget* parent)
    : Surface(parent)
{
    const QColor ink = accent ? colourAt(accentColour()) : colourAt(palette::secondaryText);
    setRadius(8);
    setFill(accent ? colourAt(accentColour(), 0.2) : colourAt(listlook::sidebarButtonSurface));
    setHoverOverlay(colourAt(palette::white, 0.04));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 14, 12, 14);
    row->setSpacing(8);
    // This stretch and the equal one after the label keep the content centred at any button width.
    row->addStretch(1);
    // With an empty name no icon is made, so the label is centred alone and no spacing is left in
    // front of it.
    if (!iconName.isEmpty())
        row->addWidget(new AppIcon(AppIconData{iconName}, 16, ink, this));
    m_label = makeLabel(label, 13, QFont::DemiBold, ink, this, 0.5);
    row->addWidget(m_label);
    row->addStretch(1);
    setAccessibleName(label);
    setOnPress(std::move(action));
    setKeyboardFocusRing(colourAt(palette::white));
}

QString SidebarActionButton::label() const
{
    return m_label->text();
}

} // namespace zt
