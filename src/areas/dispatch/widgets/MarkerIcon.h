#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>

class QPainter;

namespace zt {

// Draws an icon of the console's set, by its name, in the colour into the square, sharp at the
// painter's ratio: for what paints itself rather than holding an icon widget.
void drawMarkerIcon(QPainter& painter, const QString& name, const QRectF& square,
                    const QColor& colour);

} // namespace zt
