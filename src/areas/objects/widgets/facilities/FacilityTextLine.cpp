#include "areas/objects/widgets/facilities/FacilityTextLine.h"

#include "base/TextRoom.h"

namespace zt {

LineClampedText* makeFacilityTextLine(const QString& text, int pixelSize, int weight,
                                      const QColor& colour, QWidget* parent)
{
    // A label lays out all it holds; a text of megabytes would hold the window.
    auto* line = new LineClampedText(cutToRoom(text, text_room::line), 1, parent);
    QFont font = line->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    line->setFont(font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setMinimumWidth(0);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

} // namespace zt
