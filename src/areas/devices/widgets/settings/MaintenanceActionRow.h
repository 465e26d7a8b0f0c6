#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class SmallSpinner;
class TimeSource;

// The one action of a maintenance section ("Fire reset"): the icon in a ringed circle, the
// label, and at the end a spinner while busy, else an arrow. It is enabled exactly when it has
// an action: accent and white then, grey and inert without; a busy row keeps its label white.
class MaintenanceActionRow : public Surface
{
public:
    static constexpr int kCircle = 42;

    MaintenanceActionRow(TimeSource& time, const QString& icon, const QString& label,
                         std::function<void()> onTap, bool busy, QWidget* parent = nullptr);

    bool hasAction() const { return m_enabled; }
    bool isBusy() const { return m_spinner != nullptr; }
    QColor labelColour() const;
    QColor iconColour() const;
    QString text() const;

private:
    bool m_enabled;
    AppIcon* m_icon;
    QLabel* m_label;
    SmallSpinner* m_spinner = nullptr;
};

} // namespace zt
