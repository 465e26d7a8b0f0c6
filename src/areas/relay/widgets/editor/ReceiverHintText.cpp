/*
 * Builds a word-wrapped note whose size and colour are set on copies of the label's own font and
 * palette, so their other attributes stay.
 */
#include "areas/relay/widgets/editor/ReceiverHintText.h"

#include "areas/relay/widgets/editor/FormLook.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

ReceiverHintText::ReceiverHintText(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Plain text keeps a "<" in the note from being read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    QFont font = this->font();
    font.setPixelSize(form_look::noteSize);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
    setContentsMargins(4, 2, 4, 2);
}

} // namespace zt
