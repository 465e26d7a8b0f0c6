#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

// "Arming control — partition no. n", or "Arming control" for a group without a number.
QString armPartitionTitle(std::optional<int> group);

// Asks whether to arm the group: "Arm" answers true; "Cancel", Escape, a click beside the card
// and a context without a window answer false. The keyboard starts on "Cancel".
QFuture<bool> showArmPartitionDialog(QWidget* context, std::optional<int> group);

} // namespace zt
