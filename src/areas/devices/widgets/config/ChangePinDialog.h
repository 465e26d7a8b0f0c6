#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

// Why a new PIN cannot be saved, or none: the trimmed PIN must be 4 to 6 digits and equal the
// trimmed confirmation.
std::optional<QString> pinProblem(const QString& pin, const QString& confirmation);

// Asks for a user's new PIN twice in masked fields; "Save" (or Enter) answers the trimmed PIN
// once it passes, else shows why under the fields; "Cancel", Escape and a click beside the
// card answer none, as does a context without a window.
QFuture<std::optional<QString>> showChangePinDialog(QWidget* context);

} // namespace zt
