/*
 * Turns a Surface into a small button holding a single icon, and hands the press action on to the
 * surface.
 */
#include "areas/devices/widgets/PanelIconButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

PanelIconButton::PanelIconButton(const QString& icon, double size, const QColor& colour,
                                 const QString& tooltip, std::function<void()> onPress,
                                 QWidget* parent)
    : Surface(parent)
{
    setToolTip(tooltip);
    // The button has no text of its own, so the tooltip also serves as the name assistive tools
    // read out.
    setAccessibleName(tooltip);
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(accentColour()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    m_icon = makeIcon(icon, size, colour, this);
    row->addWidget(m_icon);
    setOnPress(std::move(onPress));
}

} // namespace zt
