#pragma once

#include <QtGui/QImage>
#include <QtGui/QTextDocument>

namespace zt::testing {

// Markup a text from the service may hold, each of which a rich-text label would obey.
inline QStringList hostileMarkup()
{
    return {QStringLiteral("<img src=file:///etc/x.png>"), QStringLiteral("<a href=x>link</a>"),
            QStringLiteral("<b style='font-size:40px;color:green'>ВСЁ СПОКОЙНО</b>")};
}

// The words without the zero-width spaces that let a long run wrap.
inline QString withoutBreaks(QString text)
{
    return text.remove(QChar(0x200B));
}

// The words a tooltip of that text shows: Qt reads it as rich text when it looks like markup.
inline QString shownInToolTip(const QString& tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return withoutBreaks(document.toPlainText());
}

// Whether any pixel is clearly green: our labels are white, grey and the accents, never green,
// so green comes only from a colour the text itself asked for.
inline bool showsGreen(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.green() - std::max(pixel.red(), pixel.blue()) > 60)
                return true;
        }
    }
    return false;
}

} // namespace zt::testing
