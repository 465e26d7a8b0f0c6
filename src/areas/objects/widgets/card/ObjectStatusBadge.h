#pragma once

#include "kit/SecurityStatusView.h"
#include "kit/components/Surface.h"

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace zt {

class AnimatedStatusIcon;
class TimeSource;

// The object's security state in the card header: its icon on a small tile, its name in the
// tooltip. With an action the tile opens the control tab and says so (" · Control"); without
// one it does not react.
class ObjectStatusBadge : public Surface
{
public:
    static constexpr int kSide = 52;
    static constexpr double kIconSize = 26;
    static constexpr int kChangeMs = 200;

    ObjectStatusBadge(TimeSource& time, SecurityStatusView status, std::function<void()> onTap = {},
                      QWidget* parent = nullptr);

    // A new state fades its icon in over kChangeMs.
    void setStatus(SecurityStatusView status);
    double iconOpacity() const;
    AnimatedStatusIcon* icon() const { return m_icon; }
    // The tooltip in the current language.
    QString tooltipText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    SecurityStatusView m_status;
    bool m_tappable;
    AnimatedStatusIcon* m_icon;
    QGraphicsOpacityEffect* m_fade;
    QVariantAnimation* m_fadeIn;
};

} // namespace zt
