/*
 * Wraps Tab by walking the embedded window's focus chain, and makes a modal panel active again
 * after each mouse press.
 */
#include "console/widgets/ScaledTreeScene.h"

#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QWidget>

namespace zt {

namespace {

// A widget with a focus proxy is passed over, since focus given to it would land on the proxy
// instead.
bool takesTab(QWidget& widget, const QWidget& window)
{
    return widget.isEnabled() && widget.isVisibleTo(&window) &&
           (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget.focusProxy();
}

} // namespace

QWidget* ScaledTreeScene::firstTabStop(QWidget* window, bool forward)
{
    if (!window)
        return nullptr;
    // The chain is a ring, so coming back to the window means every widget has been tried.
    for (QWidget* w = forward ? window->nextInFocusChain() : window->previousInFocusChain();
         w && w != window; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(*w, *window))
            return w;
    }
    // The window itself is the last resort, when none of its controls takes Tab.
    return takesTab(*window, *window) ? window : nullptr;
}

bool ScaledTreeScene::focusNextPrevChild(bool next)
{
    // Reached when the window's own chain has run out: start it again from its other end.
    auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(focusItem());
    if (proxy && proxy->widget()) {
        if (QWidget* stop = firstTabStop(proxy->widget(), next)) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QGraphicsScene::focusNextPrevChild(next);
}

void ScaledTreeScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class goes first: its handling of the press may deactivate the modal panel, which
    // is then put right.
    QGraphicsScene::mousePressEvent(event);
    QGraphicsItem* modal = modalPanel();
    if (modal && activePanel() != modal)
        setActivePanel(modal);
}

QGraphicsItem* ScaledTreeScene::modalPanel() const
{
    // Topmost first, so of two open modal panels the upper one is found.
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        if (item->isPanel() && item->isVisible() &&
            item->panelModality() != QGraphicsItem::NonModal)
            return item;
    }
    return nullptr;
}

} // namespace zt
