#pragma once

class QPushButton;
class QString;
class QWidget;

namespace zt {

// The quiet text link under a public form that leads to the other one; a Tab stop that shows
// the accent's ring while it has the focus.
QPushButton* makeAuthLink(const QString& text, QWidget* parent);

} // namespace zt
