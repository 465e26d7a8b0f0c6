/*
 * Puts text from the service into labels and tooltips literally. One setter limits it by number of
 * characters, the other by pixels, and both clear an old tooltip when nothing is cut.
 */
#include "kit/components/OutsideText.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

namespace zt {

QString plainToolTip(const QString& text)
{
    // The order matters: escaping comes last, since a cut made after it could fall inside an
    // entity such as "&lt;".
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
        .arg(breakableText(cutToRoom(text, text_room::toolTip)).toHtmlEscaped());
}

QString cutTextToolTip(const QString& text, qsizetype room)
{
    // A text that just fills the room is shown whole: in a room of 10, 10 characters get no
    // tooltip and 11 do.
    return text.size() > room ? plainToolTip(text) : QString();
}

void setOutsideText(QLabel& label, const QString& text, qsizetype room)
{
    label.setTextFormat(Qt::PlainText);
    label.setText(roomText(text, room));
    const QString toolTip = cutTextToolTip(text, room);
    label.setToolTip(toolTip);
    // A label that lets the mouse through never receives the tooltip's event.
    if (!toolTip.isEmpty())
        label.setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void setOutsideLine(QLabel& label, const QString& text, int maxWidth)
{
    label.setTextFormat(Qt::PlainText);
    // Cut by length first, so the font never has to measure a text of any length.
    QString line = cutToRoom(text, text_room::line);
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    }
    const QString shown = QFontMetrics(label.font()).elidedText(line, Qt::ElideRight, maxWidth);
    label.setText(shown);
    // Compared with the text as it came, so one whose line break merely became a blank gets the
    // tooltip too.
    const bool cut = shown != text;
    label.setToolTip(cut ? plainToolTip(text) : QString());
    if (cut)
        label.setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

} // namespace zt
