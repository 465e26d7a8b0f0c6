#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// A round button over a map with an icon and its label as the tooltip. Disabled, its icon
// turns grey and a click does nothing.
class MapZoomButton : public Surface
{
public:
    static constexpr int kSize = 30;

    MapZoomButton(const QString& icon, const QString& label, std::function<void()> onPress,
                  QWidget* parent = nullptr);

    QColor iconColour() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showEnabled();

    AppIcon* m_icon;
};

} // namespace zt
