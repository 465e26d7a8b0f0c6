/*
 * Builds a tappable row whose look and behaviour are settled once, in the constructor, from the
 * action and the busy flag it is given. The getters only read back what was built, so a row can't
 * change state later; its owner makes a new one instead.
 */
#include "areas/devices/widgets/settings/MaintenanceActionRow.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// m_enabled is taken from onTap before the body moves it away; a moved-from function can't be
// relied on to tell whether there was an action.
MaintenanceActionRow::MaintenanceActionRow(TimeSource& time, const QString& icon,
                                           const QString& label, std::function<void()> onTap,
                                           bool busy, QWidget* parent)
    : Surface(parent), m_enabled(bool(onTap))
{
    setObjectName(QStringLiteral("maintenanceActionRow"));
    setAccessibleName(label);
    const QColor accent = colourAt(accentColour());
    const QColor grey = colourAt(palette::secondaryText);
    // Ring, fill and icon share this tone, while the spinner takes the accent directly: a busy row
    // without an action has a grey circle and an accent spinner.
    const QColor tone = m_enabled ? accent : grey;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    auto* circle = new Surface(this);
    circle->setFixedSize(kCircle, kCircle);
    // Half of 42 is 21, which rounds the square into a full circle.
    circle->setRadius(kCircle / 2.0);
    circle->setBorder(tone, 2);
    circle->setFill(withOpacity(tone, 0.12));
    auto* inCircle = new QHBoxLayout(circle);
    inCircle->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(icon, 22, tone, circle);
    inCircle->addWidget(m_icon, 0, Qt::AlignCenter);
    row->addWidget(circle, 0, Qt::AlignVCenter);
    m_label = makeLabel(label, 16, QFont::DemiBold,
                        m_enabled || busy ? colourAt(palette::white) : grey, this);
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    if (busy) {
        m_spinner = new SmallSpinner(time, 20, 2, accent, this);
        row->addWidget(m_spinner, 0, Qt::AlignVCenter);
    } else {
        row->addWidget(makeIcon(QStringLiteral("altArrowRight"), 20, grey, this), 0,
                       Qt::AlignVCenter);
    }
    if (m_enabled) {
        setOnPress(std::move(onTap));
        setHoverOverlay(withOpacity(colourAt(palette::white), 0.04));
        setKeyboardFocusRing(accent);
    }
}

QColor MaintenanceActionRow::labelColour() const
{
    // The zt:: is needed: inside the class the bare name finds this member, which takes no
    // argument.
    return zt::labelColour(m_label);
}

QColor MaintenanceActionRow::iconColour() const
{
    return m_icon->resolvedColor();
}

QString MaintenanceActionRow::text() const
{
    return m_label->text();
}

} // namespace zt
