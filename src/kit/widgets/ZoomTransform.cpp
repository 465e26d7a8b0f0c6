/*
 * Holds the arithmetic and input handling for zooming a picture. holdSceneOrigin readies a view so
 * that a transform such as zoomAbout's is shown unaltered, and PictureMouse turns events into pan
 * and wheel calls, remembering only the last drag position.
 */
#include "kit/widgets/ZoomTransform.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace zt {

QTransform zoomAbout(const QPointF& centre, double zoom)
{
    if (zoom == 1.0)
        return {};
    QTransform transform;
    // Points are scaled first and then shifted, though the calls read the other way round. With
    // centre 100 and zoom 2 the shift is -100, so 100 goes to 200 and back to 100.
    transform.translate(centre.x() - centre.x() * zoom, centre.y() - centre.y() * zoom);
    transform.scale(zoom, zoom);
    return transform;
}

double largestAxisScale(const QTransform& transform, double zAxis)
{
    // Squared lengths are compared so that one root is enough; taking both components keeps a
    // rotation from changing the result.
    const double x = transform.m11() * transform.m11() + transform.m12() * transform.m12();
    const double y = transform.m21() * transform.m21() + transform.m22() * transform.m22();
    return std::sqrt(std::max({x, y, zAxis * zAxis}));
}

void holdSceneOrigin(QGraphicsView& view)
{
    // The scroll bars would otherwise take the transform's translation back, so a zoom about
    // the centre would show the top left corner.
    constexpr double far = 100000;
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setTransformationAnchor(QGraphicsView::NoAnchor);
    view.setResizeAnchor(QGraphicsView::NoAnchor);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setSceneRect(-far, -far, 2 * far, 2 * far);
    // Set after the scene rectangle, which gives the scroll bars their range.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
}

bool PictureMouse::handle(QEvent* event, const std::function<void(QPointF)>& pan,
                          const std::function<void(int)>& wheel)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragFrom = static_cast<QMouseEvent*>(event)->position();
        return true;
    case QEvent::MouseMove:
        // Moves without a press do not pan, but still count as taken.
        if (m_dragFrom) {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            pan(at - *m_dragFrom);
            // Each pan is a step, not the total: moves to 10 and then 15 from a press at 0 pan by
            // 10 and 5.
            m_dragFrom = at;
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        return true;
    case QEvent::Wheel:
        wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    default:
        return false;
    }
}

} // namespace zt
