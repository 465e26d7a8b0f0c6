#pragma once

class QWidget;

namespace zt {

// Clips the widget and everything inside it to its rectangle with rounded corners; called again
// whenever its size changes.
void maskToRoundedRect(QWidget& widget, qreal radius);

} // namespace zt
