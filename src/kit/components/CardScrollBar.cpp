/*
 * Restyles a scroll area for a dark card, and hands its place in the Tab order to the controls
 * inside, following the application's focus changes to keep the focused one in view.
 */
#include "kit/components/CardScrollBar.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

namespace zt {

void useCardScrollBar(QAbstractScrollArea& area)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                       darkScrollBarStyle());
    area.viewport()->setAutoFillBackground(false);
}

void leaveTabToContent(QScrollArea& area)
{
    area.setFocusPolicy(Qt::NoFocus);
    QScrollArea* scroll = &area;
    // The area is the connection's context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        // The new focus widget is null when the focus leaves the application.
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            // Room for the frame and caption drawn around a focused field, not only the field.
            scroll->ensureWidgetVisible(now, 8, 32);
    });
}

} // namespace zt
