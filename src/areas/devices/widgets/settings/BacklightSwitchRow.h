#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class ToggleSwitch;

// A switch of the backlight: the title (grey when it cannot be changed), "not set" under it
// while the device has no value, and the switch at the right, off and faint without a value.
class BacklightSwitchRow : public QWidget
{
public:
    BacklightSwitchRow(const QString& title, std::function<void(bool)> onChanged,
                       QWidget* parent = nullptr);

    void setState(std::optional<bool> value, bool enabled);
    ToggleSwitch* toggle() const { return m_switch; }
    QLabel* notSetLabel() const { return m_notSet; }
    bool isChangeable() const { return m_enabled; }

private:
    QLabel* m_title;
    QLabel* m_notSet;
    ToggleSwitch* m_switch;
    bool m_enabled = true;
};

} // namespace zt
