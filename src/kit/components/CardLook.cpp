/*
 * Gives a card its fill, border, radius and drop shadow, and derives the margins from the shadow's
 * own two constants, so both stay in step.
 */
#include "kit/components/CardLook.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

namespace zt {

namespace {

constexpr int kShadowBlur = 18;
constexpr int kShadowDrop = 6;

} // namespace

void applyCardLook(Surface& card)
{
    card.setFill(colourAt(palette::cardSurface));
    card.setBorder(colourAt(palette::border), 1);
    card.setRadius(10);
    auto* shadow = new QGraphicsDropShadowEffect(&card);
    shadow->setColor(colourAt(palette::black, 0.35));
    shadow->setBlurRadius(kShadowBlur);
    shadow->setOffset(0, kShadowDrop);
    card.setGraphicsEffect(shadow);
}

QMargins cardShadowMargins()
{
    // The drop shifts the blur downwards: 18 at the sides, 18 - 6 = 12 above, 18 + 6 = 24 below.
    return {kShadowBlur, kShadowBlur - kShadowDrop, kShadowBlur, kShadowBlur + kShadowDrop};
}

} // namespace zt
