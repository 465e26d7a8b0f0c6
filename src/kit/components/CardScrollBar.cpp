#include "kit/components/CardScrollBar.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QAbstractScrollArea>

namespace zt {

void useCardScrollBar(QAbstractScrollArea& area)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                       darkScrollBarStyle());
    area.viewport()->setAutoFillBackground(false);
}

} // namespace zt
