#pragma once

#include <QtCore/QByteArray>

namespace zt::dev {

// A PNG of 8-bit RGB pixels, written by hand since the double links no Qt Gui. The scanlines
// are the rows as PNG stores them: each starts with its filter byte (0 for none), then three
// bytes a pixel.
QByteArray rgbPng(int width, int height, const QByteArray& scanlines);

} // namespace zt::dev
