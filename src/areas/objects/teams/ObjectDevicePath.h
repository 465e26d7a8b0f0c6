#pragma once

#include <QtCore/QString>

namespace zt {

// Where the service keeps an object's own records that are not per partition (its response
// teams): "noda/<id>" for a device of the maker's line, "noda/virtual-objects/<id>" for a
// virtual object. The id is one encoded path segment, so "/", "?" or "#" in it stay inside.
QString objectDevicePath(const QString& targetId, bool virtualObject);

} // namespace zt
