#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

namespace zt {

// The card behind one row of the side panel's lists: when selected, filled with the selection
// colour at the opacity and outlined in it; otherwise the neutral dark card with a thin border;
// with the keyboard's focus, a dashed ring inside.
void paintPanelRowCard(QPainter& painter, const QRectF& card, bool selected,
                       const QColor& selection, qreal selectedFill, bool focused);

} // namespace zt
