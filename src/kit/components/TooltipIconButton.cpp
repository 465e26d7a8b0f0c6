/*
 * Joins an icon, a tooltip and an optional action, and settles the icon's colour in one place.
 * setAction, setIconColour and the accent callback each end in paintIcon, which chooses from the
 * state they leave.
 */
#include "kit/components/TooltipIconButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

TooltipIconButton::TooltipIconButton(const AppIconData& icon, const QString& tooltip,
                                     std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setToolTip(tooltip);
    // A screen reader names the button by what its tooltip says.
    setAccessibleName(tooltip);
    setRadius(14);
    setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    m_icon = makeIcon(icon.name, 18, colourAt(palette::mutedText), this);
    row->addWidget(m_icon);
    // Through setAction rather than setOnPress, so that m_hasAction and the icon's colour are set
    // as well.
    setAction(std::move(onPress));
    followAccent(this, [this] { paintIcon(); });
}

void TooltipIconButton::setIconSize(double size)
{
    m_icon->setIconSize(size);
}

void TooltipIconButton::setAction(std::function<void()> onPress)
{
    // Taken before the move below, after which onPress no longer tells whether there was an
    // action.
    m_hasAction = bool(onPress);
    setOnPress(std::move(onPress));
    paintIcon();
}

void TooltipIconButton::setIconColour(const QColor& colour)
{
    m_iconColour = colour;
    paintIcon();
}

void TooltipIconButton::paintIcon()
{
    // A fixed colour outranks both accent and grey, so accent changes then leave the icon as it
    // is.
    if (m_iconColour)
        m_icon->setColor(*m_iconColour);
    else
        m_icon->setColor(m_hasAction ? colourAt(accentColour()) : colourAt(palette::mutedText));
}

QColor TooltipIconButton::iconColour() const
{
    return m_icon->resolvedColor();
}

} // namespace zt
