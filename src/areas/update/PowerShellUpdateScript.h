#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// What the Windows update script is written from; paths with "\" separators.
struct PowerShellScriptInputs
{
    QString installerPath;
    // The update folder: the script, the update log and the installer's log go there.
    QString folder;
    // The running console, started again once the installer is done.
    QString executablePath;
    qint64 processId = 0;

    ZT_VALUE(PowerShellScriptInputs, installerPath, folder, executablePath, processId);
};

// The process name Windows lists for the console: the last part of the path after "\" or "/",
// without a final ".exe" in any letter case.
QString consoleProcessName(const QString& executablePath);

// The PowerShell script that waits for the console to end, runs the installer silently with its
// log, and starts the console again. It begins with U+FEFF (so its UTF-8 file has the byte-order
// mark that Windows PowerShell needs to read it as UTF-8) and ends every line with LF. Every
// path and name in it is a single-quoted literal, so nothing in a path is interpreted.
QString powerShellUpdateScript(const PowerShellScriptInputs& inputs);

} // namespace zt
