#pragma once

#include <QtCore/QByteArray>

namespace zt::dev {

// Photos in the other kinds a camera writes, 160 × 120, for the demo objects and the tests.
QByteArray demoJpeg();
QByteArray demoWebp();

} // namespace zt::dev
