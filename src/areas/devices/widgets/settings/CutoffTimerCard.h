#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;
class QSlider;

namespace zt {

// The OPV output's cutoff timer: "Cutoff timer" with the value ("Off (per GOST)" at 0, else
// the minutes in amber), a slider from 0 to 255 in whole minutes, and its two ends. Moving the
// slider reports the new whole number; the card shows what it is given.
class CutoffTimerCard : public Surface
{
public:
    CutoffTimerCard(int minutes, std::function<void(int)> onChanged, QWidget* parent = nullptr);

    // Shows another value without reporting it.
    void setMinutes(int minutes);
    QSlider* slider() const { return m_slider; }
    QString valueText() const;
    bool valueIsWarning() const;

private:
    QLabel* m_value;
    QSlider* m_slider;
};

} // namespace zt
