#pragma once

#include "app/platform/HardwareKey.h"
#include "base/Enumeration.h"

#include <optional>

namespace zt {

class UiScaleNotifier;

ZT_ENUM(ZoomKeyAction, zoomIn, zoomOut, resetZoom);

// What a key event asks of the zoom: with Control or Meta held and Alt not, "=", "+" and the
// keypad's "+" zoom in, "-" and the keypad's "-" zoom out, "0" and the keypad's "0" reset; a
// key-up and every other key ask nothing. A repeat asks as a key-down does.
std::optional<ZoomKeyAction> zoomKeyAction(const HardwareKey& key);

// Runs what the key asks; whether the key was one of the zoom's, which counts as handled
// also where the step stays (already at an end, or at the neutral step).
bool applyZoomKey(UiScaleNotifier& scale, const HardwareKey& key);

} // namespace zt
