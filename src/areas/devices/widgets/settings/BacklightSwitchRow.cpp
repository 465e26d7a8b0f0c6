/*
 * Lays out a titled switch that can stand for on, off or no value yet, and passes the user's
 * toggles to a callback. setState is the way in for data: it sets the switch, its look and the
 * flag that the toggle handler checks before it reports anything. The row does not store the
 * value, so its owner should call setState whenever the value or the lock changes.
 */
#include "areas/devices/widgets/settings/BacklightSwitchRow.h"

#include "areas/devices/texts/BacklightTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

BacklightSwitchRow::BacklightSwitchRow(const QString& title, std::function<void(bool)> onChanged,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backlightSwitchRow"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = makeLabel(title, 15, QFont::Medium, colourAt(palette::white), this);
    texts->addWidget(m_title);
    m_notSet = makeLabel(BacklightTexts::notSet(), 12, QFont::Normal,
                         colourAt(palette::secondaryText), this);
    texts->addWidget(m_notSet);
    line->addLayout(texts, 1);
    m_switch = new ToggleSwitch(false, colourAt(accentColour()), 1.0, this);
    m_switch->setAccessibleName(title);
    // The flag is read at the moment of the toggle, so a locked row reports nothing even if the
    // switch itself still gets toggled.
    m_switch->setOnToggled([this, onChanged = std::move(onChanged)](bool value) {
        if (m_enabled)
            onChanged(value);
    });
    // setState casts the switch's effect to this type without a check, so another kind of effect
    // must not be put in its place.
    m_switch->setGraphicsEffect(new QGraphicsOpacityEffect(m_switch));
    line->addWidget(m_switch);
}

void BacklightSwitchRow::setState(std::optional<bool> value, bool enabled)
{
    m_enabled = enabled;
    m_switch->setChecked(value.value_or(false));
    m_switch->setEnabled(enabled);
    m_notSet->setVisible(!value);
    // A missing value gives 0.45 whether or not the row is enabled; with a value it is 1.0 when it
    // can be changed and 0.6 when locked.
    static_cast<QGraphicsOpacityEffect*>(m_switch->graphicsEffect())
        ->setOpacity(value ? (enabled ? 1.0 : 0.6) : 0.45);
    QPalette colours = m_title->palette();
    colours.setColor(QPalette::WindowText,
                     colourAt(enabled ? palette::white : palette::secondaryText));
    m_title->setPalette(colours);
}

} // namespace zt
