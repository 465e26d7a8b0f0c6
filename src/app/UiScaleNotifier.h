#pragma once

#include "app/state/Provider.h"
#include "base/ValueType.h"

#include <array>
#include <optional>

namespace zt {

// The operator's zoom steps, smallest first; 1.0 is the neutral one.
inline constexpr std::array<double, 8> kZoomSteps{0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5};
inline constexpr double kNeutralZoom = 1.0;

// The step nearest to a number, the smaller of two as near; the neutral step when there is no
// number to go by (nothing stored, or not a finite number), so that nothing read from the
// store or handed in can give an unbounded zoom.
double nearestZoomStep(std::optional<double> value);

// How large the console draws itself: the operator's step, saved under "app.uiScale", and
// whether the window's size adds its own factor, saved under "app.uiScaleFitWindow".
struct UiScaleState
{
    bool fitWindow = true;
    double scale = kNeutralZoom;

    ZT_VALUE(UiScaleState, fitWindow, scale);
};

class UiScaleNotifier : public Notifier<UiScaleState>
{
public:
    // Replaces the flag and saves it; the present value does nothing.
    void setFitWindow(bool fitWindow);
    // Moves to the step nearest to the scale and saves it; the present step does nothing.
    void setScale(double scale);
    // One step up or down from the present one; nothing past the ends.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    bool canZoomIn() const;
    bool canZoomOut() const;

protected:
    UiScaleState build() override;
};

extern const NotifierProvider<UiScaleNotifier> uiScaleProvider;

} // namespace zt
