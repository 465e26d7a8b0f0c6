/*
 * Builds a row of icon and label in one colour, picked from the red flag and shared by the text,
 * icon, border, focus ring and a faint fill. Everything is set up in the constructor, and presses
 * are left to Surface.
 */
#include "areas/objects/widgets/card/SecurityActionButton.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// A given icon name wins; an empty one falls back to shieldCross when red and to shield otherwise.
SecurityActionButton::SecurityActionButton(const QString& label, bool red,
                                           std::function<void()> onTap, QWidget* parent,
                                           const QString& iconName)
    : Surface(parent), m_red(red), m_iconName(!iconName.isEmpty() ? iconName
                                              : red               ? QStringLiteral("shieldCross")
                                                                  : QStringLiteral("shield"))
{
    setObjectName(QStringLiteral("securityActionButton"));
    const QColor colour = tone();
    setFixedHeight(kHeight);
    setFill(withOpacity(colour, 0.10));
    setBorder(colour, 1);
    setRadius(10);
    setAccessibleName(label);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    m_icon = makeIcon(m_iconName, kIconSize, colour, this);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_label = makeLabel(label, 13, QFont::Medium, colour, this);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    // Without an action there is nothing to offer: the button is shown disabled, in its colours.
    setEnabled(bool(onTap));
    // The move has to stay after the setEnabled() test: a moved-from function may read as empty,
    // which would disable a button that does have an action.
    setOnPress(std::move(onTap));
    setKeyboardFocusRing(colour);
}

QString SecurityActionButton::labelText() const
{
    return m_label->text();
}

QColor SecurityActionButton::tone() const
{
    return colourAt(m_red ? palette::accentRed : palette::accentBlue);
}

} // namespace zt
