#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsView>

class QGraphicsProxyWidget;

namespace zt {

class KeyboardHook;

// The view around the whole page tree that draws it at the console's scale. Qt's widgets have
// no scale of their own, so the tree lives in a scene: laid out at the logical size (the
// host's size divided by the scale) and drawn that many times larger from the top-left corner.
// Its popups are embedded beside it by Qt and its in-window dialogs lie inside it, so they
// scale with it. A change of the step or of the window fit, and every resize of the host, lays
// the tree out again. While the host exists it holds the zoom keys on the keyboard hook.
class UiScaleHost : public QGraphicsView
{
public:
    UiScaleHost(ProviderScope& scope, QWidget* child, QWidget* parent = nullptr);
    ~UiScaleHost() override;

    QWidget* child() const { return m_child; }
    // The scale the tree is drawn at now, and the size it is laid out at.
    double effectiveScale() const { return m_scale; }
    QSize logicalSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyScale();
    // The tree asked for the keyboard (a field took the focus): the view must hold it, else
    // the keys go to the window around it.
    void followSceneFocus(QGraphicsItem& item);

    ProviderScope& m_scope;
    KeyboardHook& m_keyboard;
    int m_keyHandler = 0;
    QGraphicsScene* m_scene;
    QGraphicsProxyWidget* m_proxy = nullptr;
    QPointer<QWidget> m_child;
    Subscription m_scaleWatch;
    double m_scale = 1;
};

} // namespace zt
