#include "areas/journal/CleanEventText.h"

#include <QtCore/QRegularExpression>

namespace zt {

QString cleanEventText(const QString& text)
{
    // Unicode properties make \s take the no-break and other Unicode blanks the service sends.
    static const QRegularExpression blankRuns(QStringLiteral("\\s{2,}"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    // \z rather than $, which would also stop before a last line break and leave it dangling.
    static const QRegularExpression edgePunctuation(QStringLiteral("^[,.;:|/-]+|[,.;:|/-]+\\z"));
    static const QString urgencyPhrases[] = {
        QStringLiteral("ОПАСНАЯ ТРЕВОГА"),
        QStringLiteral("ОПАСНАЯ ОПЕРАЦИЯ"),
        QStringLiteral("ЭКСТРЕННАЯ ОПЕРАЦИЯ"),
    };

    QString cleaned = text;
    for (const QString& phrase : urgencyPhrases)
        cleaned.remove(phrase, Qt::CaseInsensitive);
    cleaned.replace(blankRuns, QStringLiteral(" "));
    cleaned.remove(edgePunctuation);
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return QStringLiteral("—");
    return cleaned;
}

} // namespace zt
