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
    // The initial size does not fit the work area: the window opens maximised within it.
    bool maximised = false;

    bool operator==(const WindowOptions&) const = default;
};

// The work area, or the full size where the display reports no work area.
QSize displayBasis(const DisplayInfo& display);

// Minimum 70 % of the basis; initial size 70 % but at least 1280 × 800, each side on its own;
// maximised where that size does not fit the basis (opensMaximised).
WindowOptions computeWindowOptions(QSize basis);

// Whether a window of the initial size would reach past the work area on either side, so that
// what lies along its far edges (the main button, the toasts) would be off the screen.
bool opensMaximised(QSize initialSize, QSize workArea);

// Where a window of the given size opens: centred in the work area, but never with its top or
// left outside it. The sizes above may exceed a short work area; such a window is aligned with
// the work area's top (and left), so its title bar can still be grabbed.
QPoint placeInWorkArea(QSize window, const QRect& workArea);

} // namespace zt
