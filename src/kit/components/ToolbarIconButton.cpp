/*
 * Builds a padded button around a fixed "home" icon. The disabled flag is read once, in the
 * constructor, where it fades both fill and icon and turns pressing off.
 */
#include "kit/components/ToolbarIconButton.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ToolbarIconButton::ToolbarIconButton(const QString& tooltip, std::function<void()> onPress,
                                     bool disabled, QWidget* parent)
    : Surface(parent)
{
    const qreal opacity = disabled ? 0.6 : 1.0;
    setToolTip(tooltip);
    setFill(colourAt(palette::buttonSurface, opacity));
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setMinimumHeight(36);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    m_icon = makeIcon(QStringLiteral("home"), 16, colourAt(palette::secondaryText, opacity), this);
    row->addWidget(m_icon, 0, Qt::AlignCenter);
    setOnPress(std::move(onPress));
    // The callback is handed over even for a disabled button; this flag, not an empty callback,
    // marks it as not pressable.
    setPressable(!disabled);
}

QColor ToolbarIconButton::iconColour() const
{
    return m_icon->resolvedColor();
}

} // namespace zt
