#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// An outlined action of the card header, 36 high: red with a crossed shield for an action that
// takes protection away, blue with a shield for one that gives it back. The ground is the same
// colour at 10 %. The two colours are its own and do not follow the accent. Without an action
// it is disabled. An action that names its own icon shows that one instead of the shield.
class SecurityActionButton : public Surface
{
public:
    static constexpr int kHeight = 36;
    static constexpr double kIconSize = 16;

    SecurityActionButton(const QString& label, bool red, std::function<void()> onTap,
                         QWidget* parent = nullptr, const QString& iconName = {});

    QString labelText() const;
    bool isRed() const { return m_red; }
    AppIcon* icon() const { return m_icon; }
    QString iconName() const { return m_iconName; }
    // The colour of the label, the icon and the border.
    QColor tone() const;

private:
    bool m_red;
    QString m_iconName;
    AppIcon* m_icon;
    QLabel* m_label;
};

} // namespace zt
