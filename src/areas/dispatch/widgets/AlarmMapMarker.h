#pragma once

#include "kit/map/MapMarker.h"

#include <QtGui/QColor>

namespace zt {

// An alarm on the map: a glowing circle with the bell, red for the queue and amber for a team's
// task, centred on the alarm's coordinates. The chosen queue alarm has a stronger fill, a
// thicker border and a wider glow. The box leaves room for the widest glow around the circle.
class AlarmMapMarker : public MapMarker
{
public:
    static constexpr int kQueueCircle = 42;
    static constexpr int kTaskCircle = 38;
    static constexpr int kIcon = 20;
    static constexpr int kWidestGlow = 18;

    // A task's marker (assigned) is smaller than a queue alarm's.
    explicit AlarmMapMarker(bool assigned);

    void setLook(const QColor& colour, bool selected);
    bool isAssigned() const { return m_assigned; }
    const QColor& colour() const { return m_colour; }
    bool isSelected() const { return m_selected; }
    int circle() const { return m_assigned ? kTaskCircle : kQueueCircle; }
    // The circle's fill opacity, border width and glow, as the choice makes them.
    qreal fillOpacity() const { return m_selected ? 0.25 : 0.16; }
    int borderWidth() const { return m_selected ? 3 : 2; }
    int glowBlur() const { return m_selected ? 18 : 10; }

protected:
    void draw(QPainter& painter) const override;

private:
    bool m_assigned;
    QColor m_colour;
    bool m_selected = false;
};

} // namespace zt
