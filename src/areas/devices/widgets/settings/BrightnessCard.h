#pragma once

#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;
class QSlider;

namespace zt {

// The brightness: "Level" with the value at the right ("not set" without one), and a slider
// of 0..100 in steps of 5, standing at 100 while there is no value.
class BrightnessCard : public Surface
{
public:
    BrightnessCard(std::function<void(int)> onChanged, QWidget* parent = nullptr);

    void setState(std::optional<int> brightness, bool enabled);
    QString valueText() const;
    QSlider* slider() const { return m_slider; }

private:
    QLabel* m_title;
    QLabel* m_value;
    QSlider* m_slider;
    bool m_enabled = true;
};

} // namespace zt
