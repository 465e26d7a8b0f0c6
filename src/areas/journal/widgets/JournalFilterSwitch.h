#pragma once

#include "kit/components/FillTransition.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// A full-width row of the journal's filters that reports its value flipped when pressed; the
// owner answers with setValue(). Its ground moves to the new colour over 200 ms.
class JournalFilterSwitch : public Surface
{
public:
    JournalFilterSwitch(const QString& label, bool value, std::function<void(bool)> onChange,
                        QWidget* parent = nullptr);

    bool value() const { return m_value; }
    void setValue(bool value);
    QColor labelColour() const;
    // Present only while the value is true.
    AppIcon* checkIcon() const { return m_value ? m_check : nullptr; }
    // The ground it shows once its move is over.
    QColor targetFill() const { return m_transition.target(); }

    static constexpr int transitionMs = 200;

private:
    void showValue();

    bool m_value;
    QLabel* m_label;
    AppIcon* m_check;
    FillTransition m_transition;
};

} // namespace zt
