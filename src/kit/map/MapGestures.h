#pragma once

namespace zt {

// What a map lets the user do with the pointer. A map that leaves wheel zoom off lets the wheel
// scroll whatever holds it.
struct MapGestures
{
    bool drag = true;
    bool doubleClickZoom = true;
    bool wheelZoom = true;

    bool operator==(const MapGestures&) const = default;
};

} // namespace zt
