/*
 * Fades a surface's fill from one colour to another with a single reused animation. Both moveTo()
 * and jumpTo() record the target, while the frames write the fill straight to the surface. The
 * animation is a child of the surface.
 */
#include "kit/components/FillTransition.h"

#include "kit/components/Surface.h"

#include <QtCore/QVariantAnimation>

namespace zt {

FillTransition::FillTransition(Surface* surface, int durationMs)
    : m_surface(surface), m_animation(new QVariantAnimation(surface)), m_target(surface->fill())
{
    m_animation->setDuration(durationMs);
    QObject::connect(m_animation, &QVariantAnimation::valueChanged, surface,
                     [surface](const QVariant& value) { surface->setFill(value.value<QColor>()); });
    // The last frame is the 8-bit mix of the two; the move ends on the colour asked for.
    QObject::connect(m_animation, &QVariantAnimation::finished, surface,
                     [surface, animation = m_animation] {
                         surface->setFill(animation->endValue().value<QColor>());
                     });
}

void FillTransition::moveTo(const QColor& fill)
{
    // Asking again for the same target leaves a running move alone instead of restarting its full
    // duration.
    if (fill == m_target)
        return;
    m_target = fill;
    m_animation->stop();
    m_animation->setStartValue(m_surface->fill());
    m_animation->setEndValue(fill);
    m_animation->start();
}

void FillTransition::jumpTo(const QColor& fill)
{
    // Stopped before the fill is set, as a later frame would overwrite it.
    m_animation->stop();
    m_target = fill;
    m_surface->setFill(fill);
}

} // namespace zt
