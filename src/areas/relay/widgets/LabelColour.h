#pragma once

#include <QtGui/QColor>

class QLabel;

namespace zt {

// Gives a label made by makeLabel another text colour, as the state it shows changes.
void setLabelColour(QLabel& label, const QColor& colour);

} // namespace zt
