#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QTest>

namespace zt::testing {

// Reads a zip archive (an xlsx workbook) back with Debian's unzip, as an outside reader would.
// A failure of unzip fails the test that asked.
inline QByteArray unzipRun(const QStringList& arguments)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit ||
        unzip.exitCode() != 0) {
        qWarning().noquote() << "unzip" << arguments.join(u' ')
                             << "failed:" << unzip.readAllStandardError();
        return {};
    }
    return unzip.readAllStandardOutput();
}

// The names of the archive's entries, in the archive's order.
inline QStringList zipEntryNames(const QString& archive)
{
    return QString::fromUtf8(unzipRun({QStringLiteral("-Z1"), archive}))
        .split(u'\n', Qt::SkipEmptyParts);
}

// The bytes of one entry.
inline QByteArray zipEntry(const QString& archive, const QString& entry)
{
    return unzipRun({QStringLiteral("-p"), archive, entry});
}

} // namespace zt::testing
