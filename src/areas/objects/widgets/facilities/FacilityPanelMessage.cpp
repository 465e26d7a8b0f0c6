/*
 * Shows a wrapped, centred message in the secondary text colour, changing only the size and the
 * colour of the inherited font and palette.
 */
#include "areas/objects/widgets/facilities/FacilityPanelMessage.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

namespace zt {

FacilityPanelMessage::FacilityPanelMessage(const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("facilityPanelMessage"));
    // Set before the text, so that markup in it is shown as typed.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(palette);
}

} // namespace zt
