/*
 * Starts an update by handing it to a shell script that outlives the console. canSelfUpdate()
 * tells whether this copy can be replaced at all; start() has the script text built, writes it
 * into the update folder and launches it detached. The installation itself happens later, once the
 * console has ended, so its result shows up in the logs and not in what start() returns.
 */
#include "areas/update/DebianUpdateInstaller.h"

#include "app/log/AppLogger.h"
#include "areas/update/DebianUpdateHelperScript.h"
#include "areas/update/DetachedStart.h"
#include "areas/update/UpdateHelperFiles.h"
#include "base/TextForm.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace zt {

namespace {

bool commandFound(const QString& program)
{
    if (program.isEmpty())
        return false;
    // An absolute path is checked as it stands; other names are searched for in PATH.
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

QString DebianInstallerOptions::toString() const
{
    return TextForm(*this).str();
}

DebianInstallerOptions DebianInstallerOptions::defaults()
{
    // The helper gives the installer no input, so -y has to answer apt-get's questions;
    // --reinstall lets a package of the version already installed go through.
    return {.installCommand = {QStringLiteral("pkexec"), QStringLiteral("/usr/bin/apt-get"),
                               QStringLiteral("install"), QStringLiteral("-y"),
                               QStringLiteral("--reinstall")},
            .installedProgramPath = QStringLiteral(ZT_INSTALLED_PROGRAM),
            .shell = QStringLiteral("/bin/sh")};
}

DebianUpdateInstaller::DebianUpdateInstaller(DebianInstallerOptions options)
    : m_options(std::move(options))
{
}

QString DebianUpdateInstaller::installerFileName(const QString& version) const
{
    return installerFilePrefix + version + QStringLiteral(".deb");
}

bool DebianUpdateInstaller::canSelfUpdate() const
{
    // Only the first word is looked up, which is pkexec by default; the program it runs in turn is
    // not checked here.
    if (m_options.installCommand.isEmpty() ||
        !commandFound(m_options.installCommand.constFirst())) {
        return false;
    }
    // Canonical paths resolve symbolic links, so a console started through a link still matches. A
    // path that does not exist gives an empty string, hence the test that keeps two empty results
    // from counting as equal.
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString installed = QFileInfo(m_options.installedProgramPath).canonicalFilePath();
    return !running.isEmpty() && running == installed;
}

std::optional<UpdateFailure> DebianUpdateInstaller::start(const InstallRequest& request)
{
    // The wait times are not set here, so the defaults apply: once the helper runs, the console
    // has 60 seconds to close before it is killed.
    const std::optional<QString> text =
        debianUpdateHelperScript({.packagePath = request.installerPath,
                                  .sha256 = request.sha256,
                                  .folder = request.folder,
                                  .executablePath = request.executablePath,
                                  .processId = request.processId,
                                  .installCommand = m_options.installCommand});
    if (!text) {
        return UpdateFailure(UpdateFailureKind::installer,
                             QStringLiteral("the update helper cannot be written for ") +
                                 request.toString());
    }
    const QString helperPath = request.folder + u'/' + shellHelperFileName;
    // QSaveFile puts the script in place only on commit(), so a failed write leaves no
    // half-written helper under this name. The steps stop at the first failure, and errorString()
    // then describes it.
    QSaveFile file(helperPath);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner) &&
                         file.write(text->toUtf8()) >= 0 && file.commit();
    if (!written) {
        return UpdateFailure(UpdateFailureKind::installer, QStringLiteral("cannot write ") +
                                                               helperPath + QStringLiteral(": ") +
                                                               file.errorString());
    }
    if (const auto why = startDetachedQuietly(m_options.shell, {helperPath})) {
        return UpdateFailure(UpdateFailureKind::installer, QStringLiteral("cannot start ") +
                                                               m_options.shell +
                                                               QStringLiteral(": ") + *why);
    }
    appLogger().info(QStringLiteral("the update helper is running: ") + helperPath);
    // No failure means only that the helper was launched; the caller still has to end the console.
    return std::nullopt;
}

} // namespace zt
