/*
 * Turns a stored sound choice into its label and its playable path, and a length into text. The
 * lookup in systemSoundAsset decides between built-in key and file path, so label and path agree
 * on which it is.
 */
#include "areas/monitoring/SoundLabel.h"

#include "areas/monitoring/SystemSounds.h"

#include <QtCore/QRegularExpression>

namespace zt {

namespace {

QString builtInLabel(const QString& key)
{
    QString digits;
    // Keeps digits only: "sound_10" becomes "Sound 10". A key without digits is returned as it is.
    for (const QChar c : key) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits.isEmpty() ? key : QStringLiteral("Sound ") + digits;
}

QString onOneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

QString soundLabel(const QString& keyOrPath)
{
    if (systemSoundAsset(keyOrPath))
        return builtInLabel(keyOrPath);
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList segments = keyOrPath.split(separators);
    return onOneLine(segments.isEmpty() ? keyOrPath : segments.last());
}

QString soundLengthText(std::optional<qint64> lengthMs)
{
    if (!lengthMs || *lengthMs < 0)
        return QStringLiteral("—");
    // Whole seconds, rounded down: 75,900 ms gives 75 and "01:15". Hours are dropped, so 3,675,000
    // ms also reads "01:15".
    const qint64 seconds = *lengthMs / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString soundSourcePath(const QString& keyOrPath)
{
    return systemSoundAsset(keyOrPath).value_or(keyOrPath);
}

} // namespace zt
