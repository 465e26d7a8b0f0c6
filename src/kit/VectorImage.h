#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringView>

namespace zt {

// Whether an image the service sent is a vector drawing rather than a raster picture: by the
// address (".svg" anywhere in it, in any case), or by the text the body opens with (servers
// label SVG files with all sorts of content types and extensions).
bool isVectorImage(QStringView address, const QByteArray& bytes);

} // namespace zt
