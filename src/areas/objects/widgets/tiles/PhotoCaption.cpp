/*
 * Stacks a one-line name and an optional category in a translucent band that measures and places
 * itself against its parent. The band does not follow the parent's size by itself, so the parent
 * calls placeAtBottom after each resize.
 */
#include "areas/objects/widgets/tiles/PhotoCaption.h"

#include "base/Palette.h"
#include "kit/components/LineClampedText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PhotoCaption::PhotoCaption(const QString& name, const QString& categoryLabel, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("photoCaption"));
    setFill(colourAt(palette::black, 0.62));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(8, 6, 8, 6);
    lines->setSpacing(0);
    // The dash becomes the label's real text, so nameText returns it too for an empty name.
    m_name = new LineClampedText(name.isEmpty() ? QStringLiteral("—") : name, 1, this);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(12);
    nameFont.setWeight(QFont::Bold);
    m_name->setFont(nameFont);
    QPalette nameColours = m_name->palette();
    nameColours.setColor(QPalette::WindowText, colourAt(palette::white));
    m_name->setPalette(nameColours);
    lines->addWidget(m_name);
    if (!categoryLabel.isEmpty()) {
        m_category =
            makeLabel(categoryLabel, 11, QFont::Normal, colourAt(palette::secondaryText), this);
        // Keeps QLabel from guessing at rich text, so markup in a label shows as typed.
        m_category->setTextFormat(Qt::PlainText);
        lines->addWidget(m_category);
    }
}

QString PhotoCaption::nameText() const
{
    return m_name->fullText();
}

int PhotoCaption::bandHeight(int width) const
{
    // heightForWidth gives -1 when the layout's height does not depend on its width; the size hint
    // then serves.
    const int fitted = heightForWidth(width);
    return fitted > 0 ? fitted : sizeHint().height();
}

void PhotoCaption::placeAtBottom()
{
    QWidget* tile = parentWidget();
    if (!tile)
        return;
    // A band 40 high in a 200 by 150 tile goes to y 110 and spans all 200.
    const int height = bandHeight(tile->width());
    setGeometry(0, tile->height() - height, tile->width(), height);
    raise();
}

} // namespace zt
