/*
 * Sets up a plain label as a section caption, with its font and colour fixed at construction.
 */
#include "kit/components/SectionCaption.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

SectionCaption::SectionCaption(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The capitals are stored in the label, so text() returns them and not the text passed in.
    setText(text.toUpper());
    QFont font = this->font();
    font.setPixelSize(kPixelSize);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
}

} // namespace zt
