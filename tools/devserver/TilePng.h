#pragma once

#include <QtCore/QByteArray>

namespace zt::dev {

// A 256 × 256 map tile the double draws itself: a light ground, a grid every 32 px, a darker
// edge and "z/x/y" written in the middle, so that a map shows which tile lies where. Encoded as
// PNG by hand, since the double links no Qt Gui.
QByteArray tilePng(int z, int x, int y);

} // namespace zt::dev
