/*
 * Builds the add tile in one of two lasting states. A single flag sets the opacity of the badge
 * and decides whether press, hover and focus ring are wired, so the look and the behaviour agree;
 * a change of state takes a new button.
 */
#include "areas/objects/widgets/teams/AddTeamButton.h"

#include "areas/objects/texts/ObjectTeamsTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

AddTeamButton::AddTeamButton(bool enabled, std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_badge(new Surface(this))
{
    // An empty function counts as no action, so even an enabled tile without one is dimmed.
    const bool active = enabled && bool(onTap);
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setRadius(8);
    setFill(QColor(0x0B, 0x0E, 0x13));
    setBorder(colourAt(palette::border));
    setAccessibleName(ObjectTeamsTexts::addTeam());
    setToolTip(ObjectTeamsTexts::addTeam());
    const qreal opacity = active ? 1.0 : 0.4;
    m_badge->setFixedSize(28, 28);
    m_badge->setRadius(14);
    m_badge->setFill(colourAt(accentColour(), opacity));
    auto* inBadge = new QHBoxLayout(m_badge);
    inBadge->setContentsMargins(0, 0, 0, 0);
    inBadge->addWidget(
        makeIcon(QStringLiteral("addCircle"), 18, colourAt(palette::black, opacity), m_badge), 0,
        Qt::AlignCenter);
    auto* centre = new QHBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_badge, 0, Qt::AlignCenter);
    if (active) {
        setOnPress(std::move(onTap));
        setHoverOverlay(colourAt(palette::white, 0.04));
        setKeyboardFocusRing(colourAt(accentColour()));
    } else {
        // The teams panel reads this policy too when it looks for a control that can take the
        // keyboard back.
        setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace zt
