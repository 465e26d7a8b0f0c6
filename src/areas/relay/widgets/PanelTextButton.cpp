/*
 * Makes a Surface behave as a compact text button whose look and keyboard access follow one active
 * flag. setActive() changes that flag and has paintLabel() recolour the label and icon to match,
 * while setLabel() changes the wording without touching the flag.
 */
#include "areas/relay/widgets/PanelTextButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PanelTextButton::PanelTextButton(const QString& label, std::function<void()> onPress,
                                 QWidget* parent, const QString& icon)
    : Surface(parent)
{
    setRadius(6);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    // Without an icon name m_icon stays null, which paintLabel() has to allow for.
    if (!icon.isEmpty()) {
        m_icon = makeIcon(icon, 16, colourAt(accentColour()), this);
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    m_label = makeLabel(label, 13, QFont::DemiBold, colourAt(accentColour()), this);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
    setAccessibleName(label);
}

void PanelTextButton::setLabel(const QString& label)
{
    m_label->setText(label);
    setAccessibleName(label);
    // A fixed-size button takes its new width only once its layout is told.
    updateGeometry();
}

void PanelTextButton::setActive(bool active)
{
    m_active = active;
    setPressable(active);
    setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    // Changing the focus policy does not take the keyboard from a widget that already has it, so
    // it is moved on explicitly.
    if (!active && hasFocus())
        focusNextChild();
    paintLabel();
}

QString PanelTextButton::label() const
{
    return m_label->text();
}

QColor PanelTextButton::labelColour() const
{
    // Qualified because this method's own name hides the free function inside the class.
    return zt::labelColour(m_label);
}

void PanelTextButton::paintLabel()
{
    const QColor colour = m_active ? colourAt(accentColour()) : colourAt(palette::mutedText);
    // Starts from the label's present palette so that only the text colour changes; the icon does
    // not follow that palette and is coloured separately.
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, colour);
    m_label->setPalette(colours);
    if (m_icon)
        m_icon->setColor(colour);
    update();
}

} // namespace zt
