/*
 * Builds the style sheet rules for a vertical and a horizontal bar, which mirror each other with
 * width and height exchanged; a change to one belongs in the other as well.
 */
#include "kit/components/DarkScrollBar.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

QString darkScrollBarStyle()
{
    // The 4 px radius is half the 8 px track, which makes the handle's ends round, and the minimum
    // length keeps it easy to grab when the content is very long. name() gives the colour as
    // #rrggbb, without its alpha.
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 4px; "
               "min-height: 24px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(colourAt(palette::border).name());
}

QString darkHorizontalScrollBarStyle()
{
    return QStringLiteral(
               "QScrollBar:horizontal { background: transparent; height: 8px; margin: 0; }"
               "QScrollBar::handle:horizontal { background: %1; border-radius: 4px; "
               "min-width: 24px; }"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal "
               "{ background: none; }")
        .arg(colourAt(palette::border).name());
}

} // namespace zt
