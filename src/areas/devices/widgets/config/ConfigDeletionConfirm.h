#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

// Asks before a record leaves the device: the caller's title and grey text, "Cancel" (false,
// where the keyboard starts) and a red "Delete" (true), or the red button's own label when
// given. Escape, a click beside the card and a context without a window answer false.
QFuture<bool> confirmConfigDeletion(QWidget* context, const QString& title, const QString& text,
                                    const std::optional<QString>& yes = std::nullopt);

} // namespace zt
