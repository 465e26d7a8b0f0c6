/*
 * Draws a tile with one centred label that runs an action when pressed; whether an action was
 * given is decided once, at construction, and sets the label's strength, the press handler and the
 * focus ring.
 */
#include "areas/objects/widgets/card/ActionTileButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ActionTileButton::ActionTileButton(const QString& label, const QColor& colour,
                                   std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_label(makeLabel(label, 15, QFont::DemiBold,
                                         onTap ? colour : withOpacity(colour, 0.4), this))
{
    setObjectName(QStringLiteral("actionTileButton"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(8);
    setAccessibleName(label);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(16, 18, 16, 18);
    m_label->setAlignment(Qt::AlignCenter);
    box->addWidget(m_label);
    // The initializer list has already tested onTap for the label's colour, so it may be moved
    // away only here.
    if (onTap) {
        setOnPress(std::move(onTap));
        setKeyboardFocusRing(colourAt(accentColour()));
    }
}

QColor ActionTileButton::labelColour() const
{
    // The zt:: is needed, as the method's own name hides the free function of the same name.
    return zt::labelColour(m_label);
}

QString ActionTileButton::labelText() const
{
    return m_label->text();
}

} // namespace zt
