#pragma once

#include "kit/map/GeoPosition.h"

#include <QtCore/QString>

#include <functional>

namespace zt {

// What of the picker's dialog its start and its position lookup reach: the address field, the
// map's camera, the moment after its first frame, and the redraw after a change of its state.
// The dialog fills them; each may be left empty.
struct LocationPickerControls
{
    std::function<void(const QString&)> setAddressText;
    std::function<void(const GeoPosition& centre, double zoom)> moveMapCamera;
    // Runs the step once the dialog's first frame has been drawn.
    std::function<void(std::function<void()>)> afterFirstFrame;
    std::function<void()> stateChanged;
};

} // namespace zt
