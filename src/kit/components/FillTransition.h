#pragma once

#include <QtGui/QColor>

class QVariantAnimation;

namespace zt {

class Surface;

// Moves a surface's fill to a new colour over a short time instead of at once; a move that
// starts while one runs starts from the colour reached.
class FillTransition
{
public:
    // Belongs to the surface: it goes with it.
    FillTransition(Surface* surface, int durationMs);

    void moveTo(const QColor& fill);
    // At once, as for the first colour.
    void jumpTo(const QColor& fill);
    QColor target() const { return m_target; }

private:
    Surface* m_surface;
    QVariantAnimation* m_animation;
    QColor m_target;
};

} // namespace zt
