#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class SmallSpinner;
class TimeSource;

// The toolbar's text button that asks the device to report its settings again: the icon
// "refresh" at 24 px and the label; while the device is asked, a 20 px ring with a stroke of 2
// stands in for the icon. Disabled, it is grey and takes no press.
class RefreshFromDeviceButton : public Surface
{
public:
    RefreshFromDeviceButton(const QString& label, std::function<void()> onPress, TimeSource& time,
                            QWidget* parent = nullptr);

    void setState(bool syncing, bool enabled);
    bool isSyncing() const { return m_syncing; }
    bool isOffered() const { return m_enabled; }
    QString text() const;

private:
    std::function<void()> m_action;
    AppIcon* m_icon;
    SmallSpinner* m_spinner;
    QLabel* m_label;
    bool m_syncing = false;
    bool m_enabled = true;
};

} // namespace zt
