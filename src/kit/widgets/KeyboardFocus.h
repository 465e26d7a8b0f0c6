#pragma once

class QWidget;

namespace zt {

// The widget of this one's window that holds the keyboard, or null. Inside the UI-scale host
// QApplication::focusWidget() names the host's view, whatever control of the page has the
// keyboard; the page's own window still knows.
QWidget* keyboardFocusIn(const QWidget& widget);

} // namespace zt
