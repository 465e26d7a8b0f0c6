/*
 * Works out the window's sizes, whether it opens maximised and where it is placed, from plain
 * sizes and rectangles alone.
 */
#include "app/platform/WindowOptions.h"

#include "l10n/texts/ShellTexts.h"

#include <algorithm>
#include <cmath>

namespace zt {

QSize displayBasis(const DisplayInfo& display)
{
    if (display.visibleSize && !display.visibleSize->isEmpty())
        return *display.visibleSize;
    return display.size;
}

WindowOptions computeWindowOptions(QSize basis)
{
    // A basis of 1366 × 768 gives a minimum of 956 × 538 and an initial size of 1280 × 800; as 800
    // exceeds 768, the window opens maximised.
    const int minWidth = static_cast<int>(std::lround(basis.width() * 0.7));
    const int minHeight = static_cast<int>(std::lround(basis.height() * 0.7));
    WindowOptions options;
    options.minimumSize = QSize(minWidth, minHeight);
    options.initialSize = QSize(std::max(minWidth, 1280), std::max(minHeight, 800));
    options.title = ShellTexts::appTitle();
    options.maximised = opensMaximised(options.initialSize, basis);
    return options;
}

bool opensMaximised(QSize initialSize, QSize workArea)
{
    return initialSize.width() > workArea.width() || initialSize.height() > workArea.height();
}

QPoint placeInWorkArea(QSize window, const QRect& workArea)
{
    QRect frame(QPoint(), window);
    frame.moveCenter(workArea.center());
    // The far edge gives way first: past it the window merely runs off the screen.
    const int x =
        std::max(workArea.left(), std::min(frame.left(), workArea.right() + 1 - window.width()));
    // QRect::bottom() is the last row inside, hence the + 1. With rows 40 to 767 and a height of
    // 800, min gives -32 and max brings it back to 40.
    const int y =
        std::max(workArea.top(), std::min(frame.top(), workArea.bottom() + 1 - window.height()));
    return {x, y};
}

} // namespace zt
