/*
 * Switches a button between usable and faded, and can be called repeatedly with the same value.
 */
#include "areas/devices/widgets/config/ActionButtonState.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

namespace zt {

void showUsable(QWidget* button, bool usable)
{
    button->setEnabled(usable);
    if (usable) {
        // Passing null makes Qt delete the installed effect, which restores full opacity.
        button->setGraphicsEffect(nullptr);
        return;
    }
    // A button already faded keeps its effect.
    if (!button->graphicsEffect()) {
        auto* fade = new QGraphicsOpacityEffect(button);
        fade->setOpacity(0.4);
        button->setGraphicsEffect(fade);
    }
}

} // namespace zt
