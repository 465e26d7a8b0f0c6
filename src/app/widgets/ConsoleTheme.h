#pragma once

class QWidget;
class QPalette;

namespace zt {

// The console's one theme: dark, Roboto, the accent blue. Built once; views that must follow
// the alarm accent read it themselves when they are built.
QPalette consoleThemePalette();
void applyConsoleTheme(QWidget* root);

} // namespace zt
