#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class ToggleSwitch;

// One setting that is on or off: its label, then a switch in the accent colour, which it
// follows while it is shown. Flipping the switch reports the new value; without a handler the
// switch is disabled.
class SettingsSwitchRow : public QWidget
{
public:
    SettingsSwitchRow(const QString& label, bool value, std::function<void(bool)> onChanged,
                      QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    ToggleSwitch* toggle() const { return m_switch; }

private:
    QLabel* m_label;
    ToggleSwitch* m_switch;
};

} // namespace zt
