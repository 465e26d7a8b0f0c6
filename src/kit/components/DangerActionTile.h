#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class SmallSpinner;
class TimeSource;

// A destructive action of a maintenance section ("Delete object"), as a tile rather than a
// dialog: icon and title red while the action is offered, grey and inert without it, and a red
// spinner at the end while it runs.
class DangerActionTile : public Surface
{
public:
    DangerActionTile(TimeSource& time, const QString& icon, const QString& title,
                     const QString& description, std::function<void()> action, bool busy,
                     QWidget* parent = nullptr);

    QColor titleColour() const;
    AppIcon* icon() const { return m_icon; }
    bool isBusy() const { return m_spinner != nullptr; }

private:
    AppIcon* m_icon;
    QLabel* m_title;
    SmallSpinner* m_spinner = nullptr;
};

} // namespace zt
