#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// The full-width red button of a destructive step ("Reset the device"): 52 high with fully
// rounded ends and a white semi-bold label. Without an action it is disabled and drawn muted.
class DangerButton : public Surface
{
public:
    static constexpr int kHeight = 52;

    DangerButton(const QString& label, std::function<void()> action, QWidget* parent = nullptr);

    // A dialog that follows each keystroke gives or takes the action as it goes.
    void setAction(std::function<void()> action);
    bool hasAction() const { return bool(m_action); }
    QColor labelColour() const;
    QString text() const;

private:
    QLabel* m_label;
    std::function<void()> m_action;
};

} // namespace zt
