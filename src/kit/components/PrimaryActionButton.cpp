/*
 * Keeps a button's ability to be pressed, its focus and its fill in step with one condition,
 * isActive(), and repaints the fill when the accent changes.
 */
#include "kit/components/PrimaryActionButton.h"

#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"

namespace zt {

PrimaryActionButton::PrimaryActionButton(const QString& text, std::function<void()> onPressed,
                                         QWidget* parent)
    : DialogActionButton(text, onPressed, true, parent), m_hasAction(bool(onPressed))
{
    setObjectName(QStringLiteral("primaryActionButton"));
    setAccessibleName(text);
    setActive(true);
    followAccent(this, [this] { paintAccent(); });
}

void PrimaryActionButton::setActive(bool active)
{
    m_active = active;
    // Uses isActive() rather than the argument: without an action, setActive(true) still leaves
    // the button off.
    const bool on = isActive();
    setPressable(on);
    setEnabled(on);
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    paintAccent();
}

void PrimaryActionButton::paintAccent()
{
    setFill(colourAt(accentColour(), isActive() ? 1.0 : kDisabledOpacity));
}

} // namespace zt
