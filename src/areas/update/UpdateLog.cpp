/*
 * Appends one time-stamped line to the update log, opening the file anew for each line, so no
 * handle stays open between calls.
 */
#include "areas/update/UpdateLog.h"

#include "app/log/AppLogger.h"

#include <QtCore/QFile>
#include <QtCore/QTime>

namespace zt {

void appendUpdateLog(const QString& folder, const QString& text, const QByteArray& lineEnd)
{
    const QString path = folder + u'/' + updateLogFileName;
    const QByteArray line = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toUtf8() +
                            ' ' + text.toUtf8() + lineEnd;
    QFile file(path);
    // An empty folder is caught before the open, because the path would then be "/" plus the file
    // name, at the root. A short write counts as a failure too.
    if (folder.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(line) != line.size() || !file.flush()) {
        appLogger().warning(QStringLiteral("cannot write the update log ") + path +
                            QStringLiteral(": ") + file.errorString() + QStringLiteral(" (") +
                            text + u')');
    }
}

} // namespace zt
