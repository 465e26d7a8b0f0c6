/*
 * Paints a line one pixel high, indented on the left only.
 */
#include "kit/components/SettingsDivider.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

SettingsDivider::SettingsDivider(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In a 300 px wide divider the line runs from x = 16 to the right edge, 284 px.
    painter.fillRect(rect().adjusted(kIndent, 0, 0, 0), colourAt(palette::border));
}

} // namespace zt
