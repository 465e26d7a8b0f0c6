#pragma once

#include "kit/components/LineClampedText.h"

#include <QtGui/QColor>

namespace zt {

// One line of a facility's tile: a text from the service, plain, cut with an ellipsis to the
// width it gets (the whole text in the tooltip), never wider than a line's room. Clicks pass
// to the tile underneath.
LineClampedText* makeFacilityTextLine(const QString& text, int pixelSize, int weight,
                                      const QColor& colour, QWidget* parent);

} // namespace zt
