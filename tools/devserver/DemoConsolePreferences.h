#pragma once

#include <QtCore/QString>

namespace zt::dev {

// Puts a text under a key of the console's preference file, in the form the console writes
// ({"ztravik." + key: {"string": text}}), so that the demo console starts with data it would
// otherwise only have after a first run. A file that holds the key already, or that cannot be
// read as the console writes it, is left alone. Whether the text was written.
bool seedConsolePreference(const QString& path, const QString& key, const QString& text);

} // namespace zt::dev
