/*
 * Fades a page by animating an opacity effect that is put on it for the time of the fade. Both
 * public functions go through fade(), which ends either by removing the effect or by deleting the
 * page. The effect and the animation are children of the page, so they go with it if it is
 * destroyed early.
 */
#include "console/widgets/PageFade.h"

#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

namespace zt {

namespace {

QEasingCurve pageCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

void fade(QWidget* page, qreal from, qreal to, int ms, bool thenDelete)
{
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(from);
    page->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", page);
    animation->setDuration(ms);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(pageCurve());
    QObject::connect(animation, &QPropertyAnimation::finished, page, [page, thenDelete] {
        // Deleted on a later turn, since the animation that is signalling here is the page's own
        // child.
        if (thenDelete)
            page->deleteLater();
        else
            page->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void fadePageIn(QWidget* page, int ms)
{
    fade(page, 0.0, 1.0, ms, false);
}

void fadePageOutAndDelete(QWidget* page, int ms)
{
    // Covered pages take no input while they go.
    page->setAttribute(Qt::WA_TransparentForMouseEvents);
    fade(page, 1.0, 0.0, ms, true);
}

} // namespace zt
