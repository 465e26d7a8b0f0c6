#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;
class QSlider;

namespace zt {

// A card with a title and the current value with its unit at the right, a slider from min to
// max with each bound and the unit under its ends, and an optional description. The slider sits
// at the value clamped to the bounds while the value text shows the value itself, so a stored
// value outside them stays until the slider is moved; moving it reports the whole number.
class FormNumberField : public Surface
{
public:
    struct Range
    {
        int min = 0;
        int max = 0;
    };

    FormNumberField(const QString& title, const QString& unit, Range range,
                    const QString& description, std::function<void(int)> onChange,
                    QWidget* parent = nullptr);

    // Shows the value without reporting it.
    void showValue(int value);

    QSlider* slider() const { return m_slider; }
    QString valueText() const;

private:
    QString withUnit(int value) const;

    QString m_unit;
    QLabel* m_value;
    QSlider* m_slider;
};

} // namespace zt
