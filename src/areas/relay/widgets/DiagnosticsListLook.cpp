/*
 * Applies one set of view settings, colours and scroll bar style to a list it is given, and keeps
 * nothing itself.
 */
#include "areas/relay/widgets/DiagnosticsListLook.h"

#include "kit/components/DarkScrollBar.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QListView>

namespace zt {

void applyDiagnosticsListLook(QListView& list)
{
    list.setFrameShape(QFrame::NoFrame);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again when the width changes.
    list.setResizeMode(QListView::Adjust);
    // Each row is asked for its own height; uniform sizes would give all rows the same one.
    list.setUniformItemSizes(false);
    list.setFocusPolicy(Qt::StrongFocus);
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, colourAt(palette::cardSurface));
    colours.setColor(QPalette::Window, colourAt(palette::cardSurface));
    colours.setColor(QPalette::Text, colourAt(palette::white));
    list.setPalette(colours);
    list.setStyleSheet(darkScrollBarStyle());
}

} // namespace zt
