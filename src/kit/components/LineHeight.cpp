#include "kit/components/LineHeight.h"

#include <QtGui/QFontInfo>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

namespace zt {

void setLineHeight(QLabel& label, qreal factor)
{
    const QString plain = label.textFormat() == Qt::RichText ? labelPlainText(label) : label.text();
    const QFont font = label.font();
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // A fixed line box, not a proportional one: Qt scales a proportional line from the font's
    // ascent plus descent, which is taller than the pixel size the factor refers to.
    const QString block = QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; "
                                         "line-height:%1px; -qt-line-height-type:fixed\">%2</p>")
                              .arg(QString::number(factor * pixelSize), plain.toHtmlEscaped());
    label.setTextFormat(Qt::RichText);
    label.setText(block);
}

QString labelPlainText(const QLabel& label)
{
    if (label.textFormat() != Qt::RichText)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

} // namespace zt
