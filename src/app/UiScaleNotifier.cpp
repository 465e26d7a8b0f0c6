#include "app/UiScaleNotifier.h"

#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"

namespace zt {

const NotifierProvider<UiScaleNotifier> uiScaleProvider{"uiScaleProvider"};

UiScaleState UiScaleNotifier::build()
{
    UiScaleState state;
    state.fitWindow =
        ref().read(preferenceStoreProvider).getBool(prefkeys::uiScaleFitWindow).value_or(true);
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

} // namespace zt
