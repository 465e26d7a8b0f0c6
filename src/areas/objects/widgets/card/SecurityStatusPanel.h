#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/SecurityStatusView.h"

#include <QtWidgets/QFrame>

#include <optional>

class QLabel;

namespace zt {

class AnimatedStatusIcon;
class LineClampedText;
class TimeSource;

// The big security state of the control tab: the state's icon, sized to the room the tab
// gives it, its name and the object it belongs to. All its sizes follow the UI scale; the
// object line keeps a readable size at the smallest.
class SecurityStatusPanel : public QFrame
{
public:
    static constexpr double kMinIcon = 56;
    static constexpr double kMaxIcon = 160;
    // Without a bound on the height the icon takes this before the width's share is weighed.
    static constexpr double kUnboundedHeightIcon = 104;

    SecurityStatusPanel(TimeSource& time, const MonitoredObject& object, SecurityStatusView status,
                        double scale, QWidget* parent = nullptr);

    // The icon for an inner space of the width and, when it is bounded, the height.
    static double iconSizeFor(double width, std::optional<double> height);

    void setHeightBounded(bool bounded);
    // A fresh copy of the object, or its new state: the icon keeps turning when the state
    // stays one that turns.
    void setObject(const MonitoredObject& object, SecurityStatusView status);
    AnimatedStatusIcon* icon() const { return m_icon; }
    QString statusText() const;
    QString objectText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitIcon();

    double m_scale;
    bool m_heightBounded = true;
    AnimatedStatusIcon* m_icon;
    QLabel* m_status;
    LineClampedText* m_object;
};

} // namespace zt
