#include "app/ZoomKeys.h"

#include "app/UiScaleNotifier.h"

namespace zt {

std::optional<ZoomKeyAction> zoomKeyAction(const HardwareKey& key)
{
    if (key.phase == KeyPhase::up)
        return std::nullopt;
    if (!key.control && !key.meta)
        return std::nullopt;
    // Alt with Control is another layout's level (and other programs' shortcuts), not a zoom.
    if (key.alt)
        return std::nullopt;
    switch (key.key) {
    case Qt::Key_Equal:
        // The keypad has no "=" of the zoom's.
        if (key.keypad)
            return std::nullopt;
        return ZoomKeyAction::zoomIn;
    case Qt::Key_Plus:
        return ZoomKeyAction::zoomIn;
    case Qt::Key_Minus:
        return ZoomKeyAction::zoomOut;
    case Qt::Key_0:
        return ZoomKeyAction::resetZoom;
    default:
        return std::nullopt;
    }
}

bool applyZoomKey(UiScaleNotifier& scale, const HardwareKey& key)
{
    const std::optional<ZoomKeyAction> action = zoomKeyAction(key);
    if (!action)
        return false;
    switch (*action) {
    case ZoomKeyAction::zoomIn:
        scale.zoomIn();
        break;
    case ZoomKeyAction::zoomOut:
        scale.zoomOut();
        break;
    case ZoomKeyAction::resetZoom:
        scale.resetZoom();
        break;
    }
    return true;
}

} // namespace zt
