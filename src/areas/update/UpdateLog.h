#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt {

inline const QString updateLogFileName = QStringLiteral("zorvel_travik_update.log");

// Appends "HH:mm:ss " + text + lineEnd to the update log in the folder, UTF-8 without a
// byte-order mark, flushed at once. A failure is logged as a warning; it never fails.
void appendUpdateLog(const QString& folder, const QString& text, const QByteArray& lineEnd);

} // namespace zt
