/*
 * Sets up a label once with the intro text, 14 pixels high, wrapped and in the secondary text
 * colour.
 */
#include "areas/relay/widgets/ForwardingIntroText.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"

namespace zt {

ForwardingIntroText::ForwardingIntroText(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("forwardingIntro"));
    // QLabel's default AutoText would treat text that looks like markup as rich text; this shows
    // it as written.
    setTextFormat(Qt::PlainText);
    setText(ForwardingPageTexts::intro());
    QFont font = this->font();
    font.setPixelSize(14);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(palette);
    setWordWrap(true);
    setLineHeight(*this, 1.5);
}

} // namespace zt
