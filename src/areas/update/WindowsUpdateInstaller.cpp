/*
 * Writes a PowerShell script into the update folder and has the command interpreter start it
 * detached. Paths meant for the script or the command line are turned to backslashes first, while
 * Qt's own file calls keep "/". start() returns at the first step that fails, so the script is
 * started only once it has been written whole.
 */
#include "areas/update/WindowsUpdateInstaller.h"

#include "app/log/AppLogger.h"
#include "areas/update/DetachedStart.h"
#include "areas/update/PowerShellUpdateScript.h"
#include "areas/update/UpdateHelperFiles.h"

#include <QtCore/QSaveFile>

namespace zt {

namespace {

// Qt hands out paths with "/"; the script and the installer's switches read Windows paths.
QString windowsPath(const QString& path)
{
    // Works on a copy: "C:/Temp/a.exe" becomes "C:\Temp\a.exe".
    QString native = path;
    native.replace(u'/', u'\\');
    return native;
}

} // namespace

QString WindowsUpdateInstaller::installerFileName(const QString& version) const
{
    return installerFilePrefix + version + QStringLiteral(".exe");
}

std::optional<UpdateFailure> WindowsUpdateInstaller::start(const InstallRequest& request)
{
    const QString scriptPath = request.folder + u'/' + powerShellScriptFileName;
    const QString text =
        powerShellUpdateScript({.installerPath = windowsPath(request.installerPath),
                                .folder = windowsPath(request.folder),
                                .executablePath = windowsPath(request.executablePath),
                                .processId = request.processId});
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves an earlier script as it was.
    QSaveFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return UpdateFailure(UpdateFailureKind::installer, QStringLiteral("cannot write ") +
                                                               scriptPath + QStringLiteral(": ") +
                                                               file.errorString());
    }
    // "start" is built into cmd, hence "/c". It can take a quoted first argument for the window's
    // title, so the title's place is filled before the switches. "-File" must stay last, since
    // PowerShell hands whatever follows the path to the script as its arguments.
    const QStringList arguments{QStringLiteral("/c"),
                                QStringLiteral("start"),
                                QString(),
                                QStringLiteral("/min"),
                                QStringLiteral("powershell"),
                                QStringLiteral("-NoProfile"),
                                QStringLiteral("-ExecutionPolicy"),
                                QStringLiteral("Bypass"),
                                QStringLiteral("-File"),
                                windowsPath(scriptPath)};
    // A value here is the reason the start failed; an empty result means that it went through.
    if (const auto why = startDetachedQuietly(QStringLiteral("cmd"), arguments)) {
        return UpdateFailure(UpdateFailureKind::installer,
                             QStringLiteral("cannot start cmd: ") + *why);
    }
    appLogger().info(QStringLiteral("the update script is running: ") + scriptPath);
    return std::nullopt;
}

} // namespace zt
