#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class SmallSpinner;
class TimeSource;

// A button of a dialog in one of two forms: the full-width 52 px button, filled in the accent
// colour (primary) or outlined in it; or a flat text button whose semi-bold label has a colour of
// its own, for a row of actions at a dialog's end ("Cancel" in grey, "Reboot device" in red).
class DialogActionButton : public Surface
{
public:
    static constexpr int kHeight = 52;
    static constexpr int kFlatHeight = 40;
    DialogActionButton(const QString& label, std::function<void()> onPress, bool primary,
                       QWidget* parent = nullptr);
    // The flat form.
    DialogActionButton(const QString& label, const QColor& colour, std::function<void()> onPress,
                       QWidget* parent = nullptr);
    QColor labelColour() const;
    QString text() const;
    // A button whose words follow its state ("Save", then "Saving...").
    void setText(const QString& label);
    // A button of its own colour, such as a red "Delete".
    void setLabelColour(const QColor& colour);
    // While busy the button takes no press and shows a small progress circle of `spinnerSize`
    // in place of its words; the time turns the circle and outlives the button.
    void showBusy(bool busy, TimeSource& time, int spinnerSize = 18);
    bool isBusy() const;

private:
    QLabel* m_label;
    SmallSpinner* m_spinner = nullptr;
};

} // namespace zt
