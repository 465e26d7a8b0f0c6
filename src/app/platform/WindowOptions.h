#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the platform reports of the primary display, in logical pixels.
struct DisplayInfo
{
    QSize size;
    // The work area without panels and docks; some platforms report none.
    std::optional<QSize> visibleSize;
};

struct WindowOptions
{
    QSize minimumSize;
    QSize initialSize;
    QString title;
    bool centred = true;

    bool operator==(const WindowOptions&) const = default;
};

// The work area, or the full size where the display reports no work area.
QSize displayBasis(const DisplayInfo& display);

// Minimum 70 % of the basis; initial size 70 % but at least 1280 × 800, each side on its own.
WindowOptions computeWindowOptions(QSize basis);

// Where a window of the given size opens: centred in the work area, but never with its top or
// left outside it. The sizes above may exceed a short work area; such a window is aligned with
// the work area's top (and left), so its title bar can still be grabbed.
QPoint placeInWorkArea(QSize window, const QRect& workArea);

} // namespace zt
