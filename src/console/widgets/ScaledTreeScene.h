#pragma once

#include <QtWidgets/QGraphicsScene>

namespace zt {

// The scene the UI-scale host draws the page tree in. Tab and Shift+Tab go round inside the
// embedded window that holds the keyboard (the page tree, or a menu or dialog embedded beside
// it), as they do in a window of its own; Qt's proxy would hand the keyboard on to the
// scene's next item at the window's last stop, and so out of the console altogether.
class ScaledTreeScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    // The first (or, backwards, the last) control of the window that takes Tab; null when
    // none does.
    static QWidget* firstTabStop(QWidget* window, bool forward);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace zt
