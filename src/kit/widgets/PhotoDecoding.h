#pragma once

#include "api/images/ImageLoader.h"

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtGui/QImage>

#include <functional>

class QObject;

namespace zt {

// Larger than this is no photo of an object: the loader stops reading it, and the decoder
// refuses it before it looks at it.
inline constexpr qsizetype kMaxPhotoBytes = ImageLoader::maxImageBytes;
// A header may claim any size for a few bytes of data: more pixels than a camera takes are
// refused before a byte is decoded.
inline constexpr qint64 kMaxPhotoPixels = 50'000'000;
// What one decoding may allocate, in megabytes; above it the reader gives up.
inline constexpr int kMaxDecodeMegabytes = 128;

// The picture the bytes hold, decoded no larger than the longest side given; a null image for
// bytes that are too many, a header that claims more pixels than a camera takes, a file that
// stops before its end, or no picture of the kinds a photo comes in (vector drawings among them:
// one is laid out on the UI thread however large it claims to be).
QImage decodePhoto(const QByteArray& bytes, int longestSide);

// decodePhoto on a worker thread, so that a grid of photos coming in does not stop the screen.
QFuture<QImage> decodePhotoBeside(const QByteArray& bytes, int longestSide);

// decodePhotoBeside, whose picture comes back to the owner's thread: shown is called there
// with it, and never once the owner is gone.
void decodePhotoFor(QObject* owner, const QByteArray& bytes, int longestSide,
                    std::function<void(const QImage&)> shown);

// Whether a file of that format runs to its end marker: a cut-off download decodes into a
// half-grey picture otherwise.
bool photoLooksComplete(const QByteArray& bytes, const QByteArray& format);

} // namespace zt
