/*
 * Dresses a plain label as a small grey heading, changing copies of its own font and palette so
 * that whatever it doesn't set stays as it was.
 */
#include "areas/relay/widgets/ReceiverInfoSubheading.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

ReceiverInfoSubheading::ReceiverInfoSubheading(const QString& title, QWidget* parent)
    : QLabel(parent)
{
    // Keeps a title with angle brackets in it from being read as markup.
    setTextFormat(Qt::PlainText);
    setText(title.toUpper());
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(palette);
    setContentsMargins(4, 14, 4, 4);
    setWordWrap(true);
}

} // namespace zt
