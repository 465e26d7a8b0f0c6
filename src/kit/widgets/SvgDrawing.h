#pragma once

#include "kit/BoxFit.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

class QSvgRenderer;

namespace zt::svg {

// Where a file of assets/ sits in the bundled resources: ":/assets/icons/bell.svg".
QString resourcePath(const QString& assetPath);

// The bytes of a bundled drawing, read once per process. A missing one is empty and noted
// once in the log: it leaves a blank where the drawing would be, and the screen goes on.
QByteArray assetBytes(const QString& assetPath);

// The drawing with every use of currentColor turned into the colour, its opacity included;
// colours written out in the file are left alone.
QByteArray withCurrentColour(const QByteArray& drawing, const QColor& colour);

// The drawing rendered into a transparent image of that many device pixels, fitted by fit;
// a null image when the bytes are no drawing.
QImage render(const QByteArray& drawing, const QSize& pixels, BoxFit fit);

// Every painted pixel in the colour, each keeping its coverage.
QImage tinted(QImage image, const QColor& colour);

// The asset drawn square at side logical pixels for a screen of that pixel ratio and tinted with
// the colour. One drawing per asset, colour, size and ratio for the whole process, since lists
// paint the same few icons over and over; null when there is no such drawing.
QPixmap tintedAssetPixmap(const QString& assetPath, const QColor& colour, int side,
                          qreal devicePixelRatio);

// The drawing's own size, from its view box or its width and height; empty when unreadable.
QSizeF naturalSize(const QByteArray& drawing);
QSizeF naturalSize(const QSvgRenderer& renderer);

} // namespace zt::svg
