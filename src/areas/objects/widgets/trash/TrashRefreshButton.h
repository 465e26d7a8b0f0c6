#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// The bin's "Refresh" in the look of the objects toolbar's buttons: 40 high, an 18 px icon and
// the label in the accent colour on a transparent ground, faded and inert while disabled. It
// takes Tab, and Space or Enter press it.
class TrashRefreshButton : public Surface
{
public:
    TrashRefreshButton(std::function<void()> onPress, QWidget* parent = nullptr);

    void setEnabledLook(bool enabled);
    bool isActive() const { return m_active; }
    QString label() const;

private:
    AppIcon* m_icon;
    QLabel* m_label;
    bool m_active = true;
};

} // namespace zt
