#pragma once

namespace zt {

struct UiScaleState;

// The window the console is laid out for at the neutral step, and how far the window fit may
// shrink or grow it.
inline constexpr double kFitReferenceWidth = 1280;
inline constexpr double kFitReferenceHeight = 768;
inline constexpr double kFitSmallest = 0.6;
inline constexpr double kFitLargest = 2.0;

// What the window's size adds: how many times the reference window fits into it in its
// tighter direction, bounded; 1 while the place has no size yet.
double windowFitFactor(double width, double height);

// The scale the console is drawn at in a place of this size: the operator's step, times the
// window fit while it is on, to two decimals (halves away from zero). Only the fit factor is
// bounded; the product may lie outside its bounds.
double effectiveUiScale(double width, double height, const UiScaleState& state);

} // namespace zt
