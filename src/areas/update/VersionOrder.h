#pragma once

#include <QtCore/QString>

namespace zt {

// Whether the release's version names a later one than the installed: the installed one is cut
// at its first "+", both are split at "." and compared part by part as integers, a missing or
// unreadable part counting as 0.
bool isNewerVersion(const QString& release, const QString& installed);

// A version the console accepts from a manifest: one to eight parts of one to nine digits,
// separated by single dots ("1.4.2"). It names a file, so nothing else may reach the path.
bool isPlainVersion(const QString& version);

} // namespace zt
