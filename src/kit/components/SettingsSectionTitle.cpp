/*
 * Sets up a QLabel once, in its constructor: plain text, font, colour and margins. The
 * upper-casing happens there too, so a later setText() shows its text as given.
 */
#include "kit/components/SettingsSectionTitle.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

SettingsSectionTitle::SettingsSectionTitle(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text.toUpper());
    QFont font = this->font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
    setContentsMargins(4, 8, 4, 0);
}

} // namespace zt
