/*
 * Wraps a body in a frameless area that scrolls vertically and asks for the body's full height.
 * Both size hints use the body unchecked, so it must not be null or taken out.
 */
#include "kit/components/WholeBodyScroll.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QScrollBar>

namespace zt {

namespace whole_body_scroll {

// The slim bar's track (DarkScrollBar).
constexpr int kBarWidth = 8;

} // namespace whole_body_scroll

WholeBodyScroll::WholeBodyScroll(QWidget* body, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    setWidget(body);
    // Only after setWidget, which switches the body's background filling on.
    body->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize WholeBodyScroll::sizeHint() const
{
    QWidget* body = widget();
    const int width = body->sizeHint().width() + whole_body_scroll::kBarWidth;
    // Measured at the width left beside the bar: a body 300 wide makes the area 308, and its
    // height is the one for 300.
    const int height = body->hasHeightForWidth()
                           ? body->heightForWidth(width - whole_body_scroll::kBarWidth)
                           : body->sizeHint().height();
    return {width, height};
}

QSize WholeBodyScroll::minimumSizeHint() const
{
    return {widget()->minimumSizeHint().width() + whole_body_scroll::kBarWidth, 60};
}

} // namespace zt
