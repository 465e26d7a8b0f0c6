/*
 * Sets up a small 12 px label in the secondary text colour.
 */
#include "areas/objects/widgets/list/InfoCaption.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

InfoCaption::InfoCaption(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Text that looks like markup is shown as typed.
    setTextFormat(Qt::PlainText);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
}

} // namespace zt
