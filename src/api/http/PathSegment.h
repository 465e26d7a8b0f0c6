#pragma once

#include <QtCore/QString>

namespace zt {

// An id as one segment of a REST path: every character that could end the segment or start a
// query ("/", "?", "#", "%", blanks) is percent-encoded, so an id can never reach another path.
QString pathSegment(const QString& id);

} // namespace zt
