#include "app/UiScaleNotifier.h"

#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "base/TextForm.h"

#include <algorithm>
#include <cmath>

namespace zt {

namespace {

// Two distances this close are one: 1.05 lies as near 1.0 as 1.1 in decimals, whatever the
// binary forms of the three make of it.
constexpr double kSameDistance = 1e-9;

// The present step's place among the steps; none for a scale that is not one of them.
std::optional<std::size_t> stepIndex(double scale)
{
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), scale);
    if (at == kZoomSteps.end())
        return std::nullopt;
    return std::size_t(at - kZoomSteps.begin());
}

} // namespace

const NotifierProvider<UiScaleNotifier> uiScaleProvider{"uiScaleProvider"};

QString UiScaleState::toString() const
{
    return TextForm(*this).str();
}

double nearestZoomStep(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return kNeutralZoom;
    double best = kZoomSteps.front();
    double bestDistance = std::abs(*value - best);
    for (double step : kZoomSteps) {
        const double distance = std::abs(*value - step);
        if (distance < bestDistance - kSameDistance) {
            best = step;
            bestDistance = distance;
        }
    }
    return best;
}

UiScaleState UiScaleNotifier::build()
{
    const PreferenceStore& store = ref().read(preferenceStoreProvider);
    UiScaleState state;
    state.fitWindow = store.getBool(prefkeys::uiScaleFitWindow).value_or(true);
    std::optional<double> saved = store.getDouble(prefkeys::uiScale);
    // The console writes a real; a whole number written by hand means the same.
    if (!saved) {
        if (const std::optional<qint64> whole = store.getInt(prefkeys::uiScale))
            saved = double(*whole);
    }
    state.scale = nearestZoomStep(saved);
    return state;
}

void UiScaleNotifier::setFitWindow(bool fitWindow)
{
    if (fitWindow == state().fitWindow)
        return;
    UiScaleState next = state();
    next.fitWindow = fitWindow;
    setState(next);
    ref().read(preferenceStoreProvider).setBool(prefkeys::uiScaleFitWindow, fitWindow);
}

void UiScaleNotifier::setScale(double scale)
{
    const double step = nearestZoomStep(scale);
    if (step == state().scale)
        return;
    UiScaleState next = state();
    next.scale = step;
    setState(next);
    // A write that does not reach the disk leaves the step in force until the console quits.
    ref().read(preferenceStoreProvider).setDouble(prefkeys::uiScale, step);
}

void UiScaleNotifier::zoomIn()
{
    const std::optional<std::size_t> at = stepIndex(state().scale);
    if (at && *at + 1 < kZoomSteps.size())
        setScale(kZoomSteps[*at + 1]);
}

void UiScaleNotifier::zoomOut()
{
    const std::optional<std::size_t> at = stepIndex(state().scale);
    if (at && *at > 0)
        setScale(kZoomSteps[*at - 1]);
}

void UiScaleNotifier::resetZoom()
{
    setScale(kNeutralZoom);
}

bool UiScaleNotifier::canZoomIn() const
{
    return state().scale < kZoomSteps.back();
}

bool UiScaleNotifier::canZoomOut() const
{
    return state().scale > kZoomSteps.front();
}

} // namespace zt
