#pragma once

#include "app/time/RepeatingTimer.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>

namespace zt {

class Clock;
class TimeSource;

// An 8 px mark in the accent colour with a second circle behind it that grows and fades
// without end: a sign that something is live.
class PulsingDot : public QWidget
{
public:
    static constexpr int kSize = 8;
    static constexpr int kPeriodMs = 1400;

    // The time outlives the dot.
    explicit PulsingDot(TimeSource& time, QWidget* parent = nullptr);
    ~PulsingDot() override;

    // Where the pulse is, from 0 to just below 1.
    double phase() const;
    // The circle behind, as a multiple of the mark, and its opacity.
    double haloScale() const { return 1.0 + 1.6 * phase(); }
    double haloOpacity() const { return (1.0 - phase()) * 0.75; }
    const QColor& colour() const { return m_colour; }
    bool isAnimating() const { return m_ticker->isActive(); }

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Halo;
    friend class Halo;
    void placeHalo();
    void paintHalo(QPainter& painter, const QPointF& centre) const;

    const Clock& m_clock;
    std::unique_ptr<RepeatingTimer> m_ticker;
    QColor m_colour;
    qint64 m_startMs;
    // The growing circle is wider than the mark, so it is drawn by a sibling just below the
    // mark; a widget cannot paint outside itself.
    QPointer<QWidget> m_halo;
};

} // namespace zt
