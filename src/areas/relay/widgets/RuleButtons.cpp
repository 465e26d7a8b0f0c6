/*
 * Gives two kinds of button, one with an icon alone and one with a label, their pressed, hover and
 * focus behaviour coming from Surface. In both, setActive is the switch: it changes whether the
 * button can be pressed, whether it is enabled and its colours together, so the look follows the
 * state. setRuleLabelColour is shared with other widgets that recolour a label after it was made.
 */
#include "areas/relay/widgets/RuleButtons.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

QColor ruleButtonColour(bool active)
{
    return active ? colourAt(accentColour()) : colourAt(palette::mutedText);
}

} // namespace

// Works on a copy of the label's palette and sets it back, so its other colour roles stay as they
// were.
void setRuleLabelColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    // A disabled button draws its label from the disabled group.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label.setPalette(palette);
}

RuleIconButton::RuleIconButton(const QString& iconName, const QString& tooltip,
                               std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setFixedSize(kSize, kSize);
    // Half the side, 15 for a box of 30, makes the square a circle.
    setRadius(kSize / 2.0);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(iconName, 18, ruleButtonColour(true), this);
    row->addWidget(m_icon, 0, Qt::AlignCenter);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
}

void RuleIconButton::setActive(bool active)
{
    // m_active starts as true and the constructor has already painted that look, so a first
    // setActive(true) has nothing to do.
    if (active == m_active)
        return;
    m_active = active;
    setPressable(active);
    // A disabled box keeps its tooltip but leaves the Tab order.
    setEnabled(active);
    m_icon->setColor(ruleButtonColour(active));
}

void RuleIconButton::setIconName(const QString& iconName)
{
    // The name alone is replaced; the active or grey colour is set separately in setActive.
    m_icon->setIcon(AppIconData{iconName});
}

QColor RuleIconButton::iconColour() const
{
    return m_icon->resolvedColor();
}

RuleTextButton::RuleTextButton(const QString& label, std::optional<QString> iconName,
                               std::function<void()> onPress, QWidget* parent, bool filled)
    : Surface(parent), m_filled(filled)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.08));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    if (iconName) {
        m_icon = makeIcon(*iconName, 18, ruleButtonColour(true), this);
        row->addWidget(m_icon);
    }
    m_label = makeLabel(label, 13, QFont::DemiBold, ruleButtonColour(true), this);
    row->addWidget(m_label);
    setAccessibleName(label);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
    // Needs m_label, and m_icon if there is one, to exist already.
    paintLook();
}

void RuleTextButton::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setPressable(active);
    setEnabled(active);
    paintLook();
}

// Covers four looks: a filled button is white on the accent, or muted on the button surface when
// inactive; an unfilled one is accent or muted and its ground is left untouched.
void RuleTextButton::paintLook()
{
    const QColor colour = m_filled ? colourAt(m_active ? palette::white : palette::mutedText)
                                   : ruleButtonColour(m_active);
    setRuleLabelColour(*m_label, colour);
    // Null when the button was made without an icon name.
    if (m_icon)
        m_icon->setColor(colour);
    if (m_filled)
        setFill(m_active ? colourAt(accentColour()) : colourAt(palette::buttonSurface));
}

QString RuleTextButton::label() const
{
    return m_label->text();
}

QColor RuleTextButton::labelColour() const
{
    // The zt:: is needed: inside the class the bare name finds this member, which takes no
    // argument and hides the free function.
    return zt::labelColour(m_label);
}

} // namespace zt
