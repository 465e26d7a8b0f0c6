#pragma once

#include <QtCore/QPointF>
#include <QtGui/QTransform>

#include <functional>
#include <optional>

class QEvent;

class QGraphicsView;

namespace zt {

// The transform that scales by zoom about the given point, which stays where it is: a
// translation by (c - c·zoom), then the scale. At exactly 1 it is the identity.
QTransform zoomAbout(const QPointF& centre, double zoom);

// The largest axis scale of a transform taken as a 4×4 matrix: the longest of its x, y and z
// axis columns. A plane transform leaves z to the caller: 1 when only x and y are scaled, 0 when
// z is scaled with them (it is then never the longest).
double largestAxisScale(const QTransform& transform, double zAxis);

// Makes the view draw its scene through its transform alone: no anchors, no scroll bars, and a
// scene so large that the view never clamps a translation, with the scene's origin at the
// viewport's top left while the transform is the identity.
void holdSceneOrigin(QGraphicsView& view);

// The mouse over a zoomable picture: a press starts a drag, each move pans by what it moved, a
// release ends it, and the wheel zooms by its vertical angle. handle is true for these events,
// which the picture has then taken.
class PictureMouse
{
public:
    bool handle(QEvent* event, const std::function<void(QPointF)>& pan,
                const std::function<void(int)>& wheel);

private:
    std::optional<QPointF> m_dragFrom;
};

} // namespace zt
