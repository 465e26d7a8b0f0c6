#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// Starts the program detached, with no standard stream connected, and does not wait for its
// end, only for its start: none when it started, else why not.
std::optional<QString> startDetachedQuietly(const QString& program, const QStringList& arguments);

} // namespace zt
