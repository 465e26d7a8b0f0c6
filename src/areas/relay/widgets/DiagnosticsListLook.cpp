#include "areas/relay/widgets/DiagnosticsListLook.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QListView>

namespace zt {

QString relayScrollBarStyle()
{
    return QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #1A2C3E; border-radius: 4px; "
        "min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
}

void applyDiagnosticsListLook(QListView& list)
{
    list.setFrameShape(QFrame::NoFrame);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setResizeMode(QListView::Adjust);
    list.setUniformItemSizes(false);
    list.setFocusPolicy(Qt::StrongFocus);
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, colourAt(palette::cardSurface));
    colours.setColor(QPalette::Window, colourAt(palette::cardSurface));
    colours.setColor(QPalette::Text, colourAt(palette::white));
    list.setPalette(colours);
    list.setStyleSheet(relayScrollBarStyle());
}

} // namespace zt
