#include "areas/update/VersionOrder.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>

#include <algorithm>

namespace zt {

namespace {

QList<qint64> versionParts(const QString& version)
{
    QList<qint64> parts;
    for (const QString& part : version.split(u'.')) {
        bool ok = false;
        const qint64 number = part.trimmed().toLongLong(&ok);
        parts.append(ok ? number : 0);
    }
    return parts;
}

} // namespace

bool isNewerVersion(const QString& release, const QString& installed)
{
    // The installed version may carry a build suffix ("1.4.2+17"); the release's is compared as
    // it stands, so a suffix there spoils only its own part.
    const QList<qint64> ours = versionParts(installed.section(u'+', 0, 0));
    const QList<qint64> theirs = versionParts(release);
    const qsizetype count = std::max(ours.size(), theirs.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 a = theirs.value(i, 0);
        const qint64 b = ours.value(i, 0);
        if (a != b)
            return a > b;
    }
    return false;
}

bool isPlainVersion(const QString& version)
{
    // Anchored as a whole: "$" alone would let a final line break through.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,9}){0,7}")));
    return plain.match(version).hasMatch();
}

} // namespace zt
