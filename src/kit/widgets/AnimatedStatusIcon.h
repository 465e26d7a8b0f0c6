#pragma once

#include "app/time/RepeatingTimer.h"
#include "kit/SecurityStatusView.h"
#include "kit/widgets/SvgIcon.h"

#include <memory>

namespace zt {

class Clock;
class TimeSource;

// How one security state is drawn. The colours are fixed: a state keeps its colour whatever
// the alarm accent does.
struct StatusIconLook
{
    QString iconName;
    quint32 colour;
    // Delays and a device coming online turn, so that they read as "in progress".
    bool turning;
};

StatusIconLook statusIconLook(SecurityStatusView status);

// The security state of a device or partition as an icon, turning about its centre once every
// 1.4 s while the state is one in progress.
class AnimatedStatusIcon : public QWidget
{
public:
    static constexpr int kTurnMs = 1400;

    // The time outlives the icon.
    AnimatedStatusIcon(TimeSource& time, SecurityStatusView status, double size = 24,
                       QWidget* parent = nullptr);
    ~AnimatedStatusIcon() override;

    void setStatus(SecurityStatusView status);
    void setIconSize(double size);

    SecurityStatusView status() const { return m_status; }
    const QString& iconName() const { return m_square.name(); }
    const QString& file() const { return m_square.file(); }
    QColor colour() const { return *m_square.color(); }
    bool isTurning() const { return m_ticker->isActive(); }
    // Degrees clockwise from upright, 0 while still.
    double angle() const;
    // An icon drawn anew for the same state (the screen laid out at another size) goes on from
    // where the one it replaces stood, when both turn.
    void continueTurnOf(const AnimatedStatusIcon& replaced);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(bool statusChanged);

    SecurityStatusView m_status;
    const Clock& m_clock;
    std::unique_ptr<RepeatingTimer> m_ticker;
    SvgSquare m_square;
    double m_size;
    qint64 m_turnStartMs = 0;
};

} // namespace zt
