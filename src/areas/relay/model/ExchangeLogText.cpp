/*
 * Makes exchange log text safe to show and copy as single lines. The clipboard text passes each
 * entry through the same replacement before joining.
 */
#include "areas/relay/model/ExchangeLogText.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace zt {

namespace {

bool breaksTheLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

QString visibleLogText(const QString& text)
{
    // Ordinary text is returned as it came, without building a second string.
    if (std::none_of(text.begin(), text.end(), breaksTheLine))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!breaksTheLine(c)) {
            out.append(c);
            continue;
        }
        // A line feed becomes <0x0a>, the line separator U+2028 becomes <0x2028>.
        const int width = c.unicode() > 0xff ? 4 : 2;
        out.append(QStringLiteral("<0x%1>").arg(c.unicode(), width, 16, QChar(u'0')));
    }
    return out;
}

QString exchangeLogClipboardText(const QList<ExchangeLogEntry>& newestFirst)
{
    QStringList lines;
    lines.reserve(newestFirst.size());
    // Walked backwards to put the oldest first. Replacing per line, before the join, keeps the CR
    // LF between lines intact.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        lines.append(visibleLogText(it->toString()));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace zt
