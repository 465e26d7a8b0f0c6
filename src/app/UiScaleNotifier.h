#pragma once

#include "app/state/Provider.h"
#include "base/ValueType.h"

namespace zt {

// How large the console draws itself. The window fit is saved under "app.uiScaleFitWindow" and
// is on unless the user turned it off.
struct UiScaleState
{
    bool fitWindow = true;

    ZT_VALUE(UiScaleState, fitWindow);
};

class UiScaleNotifier : public Notifier<UiScaleState>
{
public:
    // Replaces the flag and saves it; the present value does nothing.
    void setFitWindow(bool fitWindow);

protected:
    UiScaleState build() override;
};

extern const NotifierProvider<UiScaleNotifier> uiScaleProvider;

} // namespace zt
