#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class SmallSpinner;
class TimeSource;

// The full-width "Save" of an output dialog. While locked it has no action and a spinner
// stands in for the label; without an action it is greyed.
class OutputSaveBar : public Surface
{
public:
    static constexpr int kHeight = 48;

    OutputSaveBar(TimeSource& time, QWidget* parent = nullptr);

    void setState(bool locked, std::function<void()> onSave);
    bool isLocked() const { return m_locked; }
    bool isOffered() const { return isPressable(); }
    QString text() const;

private:
    QLabel* m_label;
    SmallSpinner* m_spinner;
    bool m_locked = false;
};

} // namespace zt
