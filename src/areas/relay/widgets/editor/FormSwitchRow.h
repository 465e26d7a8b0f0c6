#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class ToggleSwitch;

// A card with a title and a switch on one line and an explanatory note below them.
class FormSwitchRow : public Surface
{
public:
    FormSwitchRow(const QString& title, const QString& note, bool on,
                  std::function<void(bool)> onToggle, QWidget* parent = nullptr);

    // Shows the value without reporting it.
    void showValue(bool on);
    void setNote(const QString& note);

    ToggleSwitch* toggle() const { return m_switch; }
    QString title() const;
    QString note() const;

private:
    QLabel* m_title;
    ToggleSwitch* m_switch;
    QLabel* m_note;
};

} // namespace zt
