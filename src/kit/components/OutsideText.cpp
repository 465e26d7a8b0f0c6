#include "kit/components/OutsideText.h"

#include <QtWidgets/QLabel>

namespace zt {

QString plainToolTip(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
        .arg(breakableText(cutToRoom(text, text_room::toolTip)).toHtmlEscaped());
}

QString cutTextToolTip(const QString& text, qsizetype room)
{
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

} // namespace zt
