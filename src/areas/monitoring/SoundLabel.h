#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// How a sound is named on one line: a built-in key as "Sound " and its digits (the word is the
// same in every language), an own file by its file name, the last segment of its path split on
// "\" or "/". Line breaks and other control characters in a file name show as blanks.
QString soundLabel(const QString& keyOrPath);

// A sound's length as minutes within the hour and seconds within the minute, "01:15"; "—"
// when there is none.
QString soundLengthText(std::optional<qint64> lengthMs);

// What a player is handed for a sound: a built-in key's asset, otherwise the path itself.
QString soundSourcePath(const QString& keyOrPath);

} // namespace zt
