/*
 * Joins a wrapping label to a ToggleSwitch and passes the handler straight to the switch. The row
 * keeps no value of its own, and clicks on the label fall through to the plain row, not to the
 * switch.
 */
#include "kit/components/SettingsSwitchRow.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SettingsSwitchRow::SettingsSwitchRow(const QString& label, bool value,
                                     std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settingsSwitchRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(12);
    m_label = makeLabel(label, 16, QFont::Normal, colourAt(palette::white), this);
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    m_switch = new ToggleSwitch(value, colourAt(accentColour()), 1.0, this);
    // The label is a separate widget, so the switch needs the name itself for screen readers.
    m_switch->setAccessibleName(label);
    if (onChanged)
        m_switch->setOnToggled(std::move(onChanged));
    else
        m_switch->setEnabled(false);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    // Reads the accent again on each call; the colour given at construction is only the first one.
    followAccent(this, [this] { m_switch->setActiveColour(colourAt(accentColour())); });
}

} // namespace zt
