/*
 * Builds the round remove button in one of two lasting states, chosen by whether it is given an
 * action. The same test dims the icon and the fill and decides whether press and focus are wired.
 * ResponseTeamColumn passes an empty action while it is busy.
 */
#include "areas/objects/widgets/teams/RemoveTeamButton.h"

#include "areas/objects/texts/ObjectTeamsTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

RemoveTeamButton::RemoveTeamButton(std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_icon(makeIcon(QStringLiteral("minusCircle"), 18,
                                       colourAt(palette::black, onTap ? 1.0 : 0.4), this))
{
    // Noted before onTap is moved from, as its content is unspecified afterwards.
    const bool active = bool(onTap);
    setFixedSize(32, 32);
    setRadius(16);
    setFill(colourAt(palette::accentRed, active ? 1.0 : 0.4));
    setAccessibleName(ObjectTeamsTexts::removeTeam());
    setToolTip(ObjectTeamsTexts::removeTeam());
    auto* centre = new QHBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_icon, 0, Qt::AlignCenter);
    if (active) {
        setOnPress(std::move(onTap));
        setKeyboardFocusRing(colourAt(palette::white));
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace zt
