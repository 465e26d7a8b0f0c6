#pragma once

#include <QtCore/QString>

namespace zt {

// The names of the files the installation helper works with in the update folder; the update
// log's own name is in UpdateLog.h.
inline const QString installerFilePrefix = QStringLiteral("Zorvel_Travik_Setup_");
inline const QString installerLogFileName = QStringLiteral("zorvel_travik_inno.log");
inline const QString powerShellScriptFileName = QStringLiteral("zorvel_travik_update.ps1");
inline const QString shellHelperFileName = QStringLiteral("zorvel_travik_update.sh");

} // namespace zt
