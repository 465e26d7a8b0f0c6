/*
 * Sets up a wrapping label for a paragraph of hint text, with its font, colour and line height
 * fixed at construction.
 */
#include "kit/components/SettingsHint.h"

#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"

namespace zt {

SettingsHint::SettingsHint(const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("settingsHint"));
    // Plain text keeps any markup characters in the hint as they are written.
    setTextFormat(Qt::PlainText);
    setText(text);
    QFont font = this->font();
    font.setPixelSize(14);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
    setWordWrap(true);
    setContentsMargins(4, 0, 4, 0);
    setLineHeight(*this, 1.45);
}

} // namespace zt
