#pragma once

class QWidget;

namespace zt {

// A dialog's button that cannot be used now: it takes neither clicks nor the keyboard, and
// shows it by fading.
void showUsable(QWidget* button, bool usable);

} // namespace zt
