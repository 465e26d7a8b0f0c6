#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// What the Debian update helper is written from.
struct DebianHelperInputs
{
    // The downloaded package.
    QString packagePath;
    // The manifest's digest; the helper checks the package against it right before installing.
    QString sha256;
    // The update folder: the helper, the update log and the installer's log go there.
    QString folder;
    // The console's program, started again once the installation is over.
    QString executablePath;
    qint64 processId = 0;
    // The command that installs the package, which is appended as its last argument.
    QStringList installCommand;
    // How long the helper waits for the console to end by itself, and after it has stopped it
    // by force.
    int waitSeconds = 60;
    int forceWaitSeconds = 2;

    ZT_VALUE(DebianHelperInputs, packagePath, sha256, folder, executablePath, processId,
             installCommand, waitSeconds, forceWaitSeconds);
};

// A POSIX sh helper that waits for the console to end (stopping it by force after the wait),
// checks the package's digest, installs it with its output in the installer's log, and starts
// the console again in every case; it writes its steps to the update log as the Windows script
// does. Every value in it is a single-quoted literal. None when a value holds a line break or
// another control character, or the command is empty: such a value would break the update log's
// lines or has no place in a file name.
std::optional<QString> debianUpdateHelperScript(const DebianHelperInputs& inputs);

} // namespace zt
