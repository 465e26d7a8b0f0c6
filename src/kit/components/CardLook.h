#pragma once

#include <QtCore/QMargins>

namespace zt {

class Surface;

// The look every floating card shares: surface, border, corners and shadow.
void applyCardLook(Surface& card);

// How far the card's shadow reaches past each edge. A widget paints nothing outside its parent,
// so whatever holds a card leaves this much room around it or the shadow is cut off.
QMargins cardShadowMargins();

} // namespace zt
