#pragma once

#include "areas/update/UpdateInstaller.h"
#include "base/ValueType.h"

#include <QtCore/QStringList>

namespace zt {

struct DebianInstallerOptions
{
    // The command that installs a package file, given as its last argument; it asks for the
    // administrator's rights itself.
    QStringList installCommand;
    // Where the console's package puts the program: only a console running from there was
    // installed from the package and may replace itself with a newer one.
    QString installedProgramPath;
    QString shell;

    ZT_VALUE(DebianInstallerOptions, installCommand, installedProgramPath, shell);

    // pkexec with apt-get, the program where this build's package installs it, /bin/sh.
    static DebianInstallerOptions defaults();
};

// Debian: the release is the console's own Debian package, installed by a detached sh helper
// through the administrator prompt of the desktop.
class DebianUpdateInstaller : public UpdateInstaller
{
public:
    explicit DebianUpdateInstaller(DebianInstallerOptions options);

    QString installerFileName(const QString& version) const override;
    bool canSelfUpdate() const override;
    AdminPrompt adminPrompt() const override { return AdminPrompt::desktop; }
    QByteArray logLineEnd() const override { return QByteArrayLiteral("\n"); }
    std::optional<UpdateFailure> start(const InstallRequest& request) override;

private:
    DebianInstallerOptions m_options;
};

} // namespace zt
