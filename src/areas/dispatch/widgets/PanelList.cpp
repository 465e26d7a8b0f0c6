#include "areas/dispatch/widgets/PanelList.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QListView>

namespace zt {

QListView* makePanelList(QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(false);
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows show what the dispatcher chose; the view's own selection would say it twice.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setMouseTracking(false);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }") +
                        darkScrollBarStyle());
    return list;
}

} // namespace zt
