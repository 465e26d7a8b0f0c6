#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace zt::dev {

// A ZIP archive of the files given (name, contents), stored without compression: the container
// of the office formats, written by hand since the double links no archive library.
QByteArray storedZip(const QList<QPair<QString, QByteArray>>& files);

} // namespace zt::dev
