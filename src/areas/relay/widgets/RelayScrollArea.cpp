#include "areas/relay/widgets/RelayScrollArea.h"

#include "kit/components/DarkScrollBar.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

QScrollArea* makeRelayScrollArea(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On the bar alone: a style sheet over the content would keep the labels made in it later
    // from taking the window's font.
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

} // namespace zt
