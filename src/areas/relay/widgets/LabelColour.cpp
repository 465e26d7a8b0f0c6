/*
 * Changes only the label's WindowText colour, and skips setPalette() when that colour is already
 * set.
 */
#include "areas/relay/widgets/LabelColour.h"

#include <QtWidgets/QLabel>

namespace zt {

void setLabelColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace zt
