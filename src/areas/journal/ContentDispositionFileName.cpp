#include "areas/journal/ContentDispositionFileName.h"

#include <QtCore/QRegularExpression>

namespace zt {

namespace {

// Most file systems take 255 bytes for one name; counted in characters this stays below that
// for any script while keeping a long proposal recognisable.
constexpr qsizetype kLongestName = 120;

const QRegularExpression& starredName()
{
    static const QRegularExpression pattern(QStringLiteral("filename\\*=UTF-8''([^;]+)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& plainName()
{
    static const QRegularExpression pattern(QStringLiteral("filename=\"?([^\";]+)\"?"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& anyName()
{
    static const QRegularExpression pattern(
        QStringLiteral("filename\\*?=(?:UTF-8'')?\"?([^\";]+)\"?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX with two hex digits is that byte; a "%" without them stays as written.
QString percentDecoded(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = bytes[i] == '%' && i + 2 < bytes.size() ? hexDigit(bytes[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(bytes[i + 2]) : -1;
        if (low >= 0) {
            decoded.append(char(high * 16 + low));
            i += 2;
        } else {
            decoded.append(bytes[i]);
        }
    }
    return QString::fromUtf8(decoded);
}

// The last path component without control characters, or none when nothing usable is left.
std::optional<QString> safeFileName(const QString& proposed)
{
    QString name = proposed;
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (cut >= 0)
        name = name.mid(cut + 1);
    name.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    name = name.trimmed();
    if (name.size() > kLongestName) {
        // Keep the extension, which tells the dialog and the desktop what the file is.
        const qsizetype dot = name.lastIndexOf(u'.');
        const QString extension = dot > 0 && name.size() - dot <= 10 ? name.mid(dot) : QString();
        name = name.left(kLongestName - extension.size()).trimmed() + extension;
    }
    if (name.isEmpty() || name == u"." || name == u"..")
        return std::nullopt;
    return name;
}

} // namespace

QString parseContentDispositionFileName(const std::optional<QByteArray>& header,
                                        const QString& fallback)
{
    if (!header)
        return fallback;
    const QString text = QString::fromUtf8(*header);
    std::optional<QString> proposed;
    if (const QRegularExpressionMatch starred = starredName().match(text); starred.hasMatch()) {
        // Broken escapes stay as they are written; decoded bytes that are not UTF-8 become
        // replacement characters.
        proposed = percentDecoded(starred.captured(1).trimmed());
    } else if (const QRegularExpressionMatch plain = plainName().match(text); plain.hasMatch()) {
        proposed = plain.captured(1).trimmed();
    }
    if (!proposed)
        return fallback;
    return safeFileName(*proposed).value_or(fallback);
}

QString parseObjectLogFileName(const QByteArray& header, const QString& fallback)
{
    const QRegularExpressionMatch found = anyName().match(QString::fromUtf8(header));
    if (!found.hasMatch())
        return fallback;
    return safeFileName(percentDecoded(found.captured(1).trimmed())).value_or(fallback);
}

} // namespace zt
