#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

class QWidget;

namespace zt {

// Asks before a record leaves the device: the caller's title and grey text, "Cancel" (false,
// where the keyboard starts) and a red "Delete" (true). Escape, a click beside the card and a
// context without a window answer false.
QFuture<bool> confirmConfigDeletion(QWidget* context, const QString& title, const QString& text);

} // namespace zt
