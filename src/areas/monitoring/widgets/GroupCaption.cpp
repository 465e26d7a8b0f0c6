/*
 * Sets up the look of a small caption label once, at construction. Upper-casing happens there too,
 * so a later setText shows its text as given.
 */
#include "areas/monitoring/widgets/GroupCaption.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

GroupCaption::GroupCaption(const QString& text, QWidget* parent) : QLabel(text.toUpper(), parent)
{
    // Keeps QLabel from reading a caption as rich text.
    setTextFormat(Qt::PlainText);
    QFont font = this->font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::mutedText));
    setPalette(colours);
}

} // namespace zt
