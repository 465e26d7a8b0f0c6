#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

namespace zt {

// Larger than this is no photo of an object: it is refused before it is decoded.
inline constexpr qsizetype kMaxPhotoBytes = 10 * 1000 * 1000;

// The picture the bytes hold, decoded no larger than the longest side given; a null image for
// bytes that are too many, a header that claims a side no camera reaches, or no picture of the
// kinds a photo comes in (vector drawings among them: one is laid out on the UI thread however
// large it claims to be).
QImage decodePhoto(const QByteArray& bytes, int longestSide);

} // namespace zt
