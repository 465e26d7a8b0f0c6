#pragma once

#include "areas/monitoring/CustomSoundRefused.h"

#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The extensions the file picker offers for an own sound.
const QStringList& customSoundExtensions();

// An own sound is decoded whole into memory, ten times its size or more: a larger file would
// hold the workstation's memory for one alarm, and no alarm sound needs it.
inline constexpr qint64 kCustomSoundMaxBytes = qint64(50) * 1024 * 1024;

// The path the list keeps for a picked local file: absolute, with "." and ".." taken out, so
// that one file reached by two roads is listed once. The file itself stays where it is.
QString customSoundPath(const QString& localPath);

// Why the file at the path cannot be an own sound, before it is loaded: none when it is a
// regular file of an audio extension and no larger than kCustomSoundMaxBytes.
std::optional<CustomSoundRefused> customSoundFileProblem(const QString& path);

} // namespace zt
