/*
 * Works out what must be typed to confirm a deletion, whether the typed text matches it, and the
 * reason as one capped line.
 */
#include "areas/objects/settings/DeleteObjectChoice.h"

namespace zt {

QString deleteConfirmationValue(const QString& number, const QString& deviceId)
{
    const QString trimmed = number.trimmed();
    return trimmed.isEmpty() ? deviceId.trimmed() : trimmed;
}

bool deleteConfirmationMatches(const QString& typed, const QString& value)
{
    const QString trimmed = typed.trimmed();
    // The value is itself empty when number and device id are both blank; without the first test a
    // blank field would then confirm the deletion.
    return !trimmed.isEmpty() && trimmed == value;
}

QString deleteReasonAsOneLine(const QString& text)
{
    QString line;
    line.reserve(qMin<qsizetype>(text.size(), kDeleteReasonMaxChars));
    // The limit applies to the characters kept, not those read: "a\r\nb" becomes "a b" and uses up
    // three.
    for (qsizetype i = 0; i < text.size() && line.size() < kDeleteReasonMaxChars; ++i) {
        const QChar c = text.at(i);
        // A Windows line end is one break.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        const bool lineBreak = c == u'\n' || c == u'\r' || c == QChar(0x2028) ||
                               c == QChar(0x2029) || c == QChar(0x0085) || c == u'\v' || c == u'\f';
        line.append(lineBreak ? u' ' : c);
    }
    // The cut never leaves half a character.
    if (!line.isEmpty() && line.back().isHighSurrogate())
        line.chop(1);
    return line;
}

} // namespace zt
