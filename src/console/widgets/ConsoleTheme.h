#pragma once

class QFont;
class QWidget;
class QPalette;

namespace zt {

// The console's one theme: dark, Roboto, the accent blue. Built once; views that must follow
// the alarm accent read it themselves when they are built.
QPalette consoleThemePalette();
// Roboto at 14 px; the program gives it to the whole application, so that top-level menus and
// dialogs outside the root view share it.
QFont consoleFont();
// The root's palette, ground and font; tooltips, which are windows of their own, take the
// palette application-wide.
void applyConsoleTheme(QWidget* root);

} // namespace zt
