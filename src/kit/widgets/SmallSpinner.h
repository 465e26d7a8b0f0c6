#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>

namespace zt {

class RepeatingTimer;
class TimeSource;

// A small turning ring: something is loading. It turns only while it is on screen.
class SmallSpinner : public QWidget
{
public:
    // The time outlives the spinner.
    SmallSpinner(TimeSource& time, int size, qreal stroke, const QColor& colour,
                 QWidget* parent = nullptr);
    ~SmallSpinner() override;

    const QColor& colour() const { return m_colour; }
    void setColour(const QColor& colour);
    bool isTurning() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<RepeatingTimer> m_timer;
    qreal m_stroke;
    QColor m_colour;
    int m_angle = 0;
};

} // namespace zt
