#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class SmallSpinner;
class TimeSource;

// The device-lock panel's action: outlined in the accent while the device is locked ("Unlock")
// and in amber while it is not ("Lock"). While busy it shows a spinner and takes no press;
// without an action it is disabled.
class LockDialogButton : public Surface
{
public:
    static constexpr int kHeight = 36;

    LockDialogButton(TimeSource& time, const QString& label, bool locked, bool busy,
                     std::function<void()> onPressed, QWidget* parent = nullptr);

    QColor outlineColour() const { return borderColour(); }
    bool isBusy() const { return m_spinner != nullptr; }
    QString labelText() const;

private:
    QLabel* m_label = nullptr;
    SmallSpinner* m_spinner = nullptr;
};

} // namespace zt
