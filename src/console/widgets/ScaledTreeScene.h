#pragma once

#include <QtWidgets/QGraphicsScene>

namespace zt {

// The scene the UI-scale host draws the page tree in. Tab and Shift+Tab go round inside the
// embedded window that holds the keyboard (the page tree, or a menu or dialog embedded beside
// it), as they do in a window of its own; Qt's proxy would hand the keyboard on to the
// scene's next item at the window's last stop, and so out of the console altogether. A click
// beside a modal dialog leaves the dialog active: the scene would deactivate it, and its fields
// would lose their caret and Tab while the keys still reached them.
class ScaledTreeScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    // The first (or, backwards, the last) control of the window that takes Tab; null when
    // none does.
    static QWidget* firstTabStop(QWidget* window, bool forward);

protected:
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The topmost shown panel that blocks the others; null when none does.
    QGraphicsItem* modalPanel() const;
};

} // namespace zt
