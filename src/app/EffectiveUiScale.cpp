/*
 * Computes the scale the console is drawn at from the window's size and the operator's step.
 */
#include "app/EffectiveUiScale.h"

#include "app/UiScaleNotifier.h"

#include <algorithm>
#include <cmath>

namespace zt {

double windowFitFactor(double width, double height)
{
    if (width <= 0 || height <= 0)
        return 1;
    // A window of 1920 by 1080 gives min(1.5, 1.40625) = 1.40625; a step of 1.1 makes that
    // 1.546875, rounded to 1.55.
    const double fit = std::min(width / kFitReferenceWidth, height / kFitReferenceHeight);
    return std::clamp(fit, kFitSmallest, kFitLargest);
}

double effectiveUiScale(double width, double height, const UiScaleState& state)
{
    const double raw = state.fitWindow ? windowFitFactor(width, height) * state.scale : state.scale;
    // std::round takes halves away from zero.
    return std::round(raw * 100) / 100;
}

} // namespace zt
