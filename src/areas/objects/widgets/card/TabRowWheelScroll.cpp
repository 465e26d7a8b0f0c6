#include "areas/objects/widgets/card/TabRowWheelScroll.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cstdlib>

namespace zt {

int sidewaysWheelOffset(int offset, QPoint delta, int minimum, int maximum)
{
    const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    const qint64 next = qint64(offset) + step;
    return int(std::clamp<qint64>(next, minimum, std::max(minimum, maximum)));
}

TabRowWheelScroll::TabRowWheelScroll(QScrollArea* row) : QObject(row), m_row(row)
{
    if (row)
        row->viewport()->installEventFilter(this);
}

bool TabRowWheelScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !m_row || watched != m_row->viewport())
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Pixel deltas where the device gives them (touchpads), else the notches' angle.
    const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() : wheel->pixelDelta();
    QScrollBar* bar = m_row->horizontalScrollBar();
    // The wheel turned down moves the row on towards its end.
    bar->setValue(sidewaysWheelOffset(bar->value(), -delta, bar->minimum(), bar->maximum()));
    return true;
}

} // namespace zt
