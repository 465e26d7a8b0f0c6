/*
 * Finds the window's focus widget, dropping one merely remembered while the focus is elsewhere.
 */
#include "kit/widgets/KeyboardFocus.h"

#include <QtWidgets/QWidget>

namespace zt {

QWidget* keyboardFocusIn(const QWidget& widget)
{
    QWidget* focused = widget.window()->focusWidget();
    return focused && focused->hasFocus() ? focused : nullptr;
}

} // namespace zt
