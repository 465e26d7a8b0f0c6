#pragma once

#include <QtCore/QTime>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace zt {

// An hour and minute chosen on a 24-hour clock face, whatever the system's habit: the hours
// 0 to 11 on the outer ring and 12 to 23 on the inner one, then the minutes round the face.
// The time shows above the face as "HH:mm"; a click on either part switches to it.
// Keyboard: Up and Down step the part being chosen (Page Up and Page Down by five minutes),
// Left and Right switch between hours and minutes; Enter and Escape are left to the dialog.
class TimeDial : public QWidget
{
public:
    enum class Part
    {
        hours,
        minutes
    };

    TimeDial(const QTime& initial, const QColor& accent, QWidget* parent = nullptr);

    QTime time() const { return QTime(m_hour, m_minute); }
    // Always two digits each.
    QString text() const;
    Part part() const { return m_part; }
    void setPart(Part part);

    // Where the hour's or the minute's mark sits on the face, in the dial's coordinates.
    QPoint pointOfHour(int hour) const;
    QPoint pointOfMinute(int minute) const;
    // The hour's and the minute's part of the "HH:mm" line above the face.
    QRect hoursTextRect() const;
    QRect minutesTextRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF centre() const;
    qreal outerRadius() const;
    qreal innerRadius() const;
    void pickAt(const QPointF& position);
    QPointF markAt(int step, int steps, qreal radius) const;

    int m_hour;
    int m_minute;
    Part m_part = Part::hours;
    QColor m_accent;
    bool m_dragging = false;
};

} // namespace zt
