#pragma once

#include "app/state/Provider.h"
#include "areas/update/UpdateFailure.h"
#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the installation of one verified release needs to know.
struct InstallRequest
{
    // The downloaded and verified installer or package.
    QString installerPath;
    QString version;
    // The manifest's digest in lower case; the helper checks the file against it once more right
    // before it installs it.
    QString sha256;
    // The console's own update folder (updateFolderPath()): the helper, its log and the
    // installer's log go there.
    QString folder;
    // The running console: the helper waits for this process to end and starts this program
    // again afterwards.
    QString executablePath;
    qint64 processId = 0;

    ZT_VALUE(InstallRequest, installerPath, version, sha256, folder, executablePath, processId);
};

// Which administrator prompt the operator will meet during the installation.
ZT_ENUM(AdminPrompt, windows, desktop)

// How this platform installs a release: the installer's file name, whether the console may
// install by itself here, and the detached helper that waits for the console to end, installs
// and starts the console again.
class UpdateInstaller
{
public:
    virtual ~UpdateInstaller() = default;

    // The installer's name in the update folder: "Zorvel_Travik_Setup_" + version + its extension.
    virtual QString installerFileName(const QString& version) const = 0;
    // False where the helper cannot run (no privilege prompt, or a console that was not installed
    // from the package): then only the manual download is offered.
    virtual bool canSelfUpdate() const = 0;
    virtual AdminPrompt adminPrompt() const = 0;
    // The line end of the update log, the same as the helper writes.
    virtual QByteArray logLineEnd() const = 0;
    // Writes the helper and starts it detached; none when it runs, else why it does not.
    virtual std::optional<UpdateFailure> start(const InstallRequest& request) = 0;
};

// The installer of this platform; tests put their own in the root scope.
extern const Provider<UpdateInstaller> updateInstallerProvider;

} // namespace zt
