#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace zt {

// A delay in whole seconds: the label and the value ("75 s") over a slider from the minimum to
// 300 in one-second steps, and the hint under it when there is one. Moving the slider, with the
// mouse or the arrow keys, reports the new value; showing one does not.
class DelaySliderField : public QWidget
{
public:
    DelaySliderField(const QString& label, int value, int minimum, const QString& hint,
                     std::function<void(int)> onChanged, QWidget* parent = nullptr);

    // Shows the value, clamped to the slider's range, and the range, label and hint with it.
    void show(const QString& label, int value, int minimum, const QString& hint);
    QSlider* slider() const { return m_slider; }
    QString valueText() const;
    QString hintText() const;

private:
    QLabel* m_label;
    QLabel* m_value;
    QSlider* m_slider;
    QLabel* m_hint;
    std::function<void(int)> m_onChanged;
};

} // namespace zt
