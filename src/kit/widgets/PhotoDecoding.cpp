#include "kit/widgets/PhotoDecoding.h"

#include <QtCore/QBuffer>
#include <QtCore/QList>
#include <QtGui/QImageReader>

#include <algorithm>

namespace zt {

namespace photodecoding {

// The kinds a camera or a scanner writes.
bool isPhotoFormat(const QByteArray& format)
{
    static const QList<QByteArray> formats{"png", "jpeg", "jpg", "gif", "bmp", "webp"};
    return formats.contains(format.toLower());
}

constexpr int kMaxSide = 20000;

} // namespace photodecoding

QImage decodePhoto(const QByteArray& bytes, int longestSide)
{
    if (bytes.isEmpty() || bytes.size() > kMaxPhotoBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!photodecoding::isPhotoFormat(format))
        return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > photodecoding::kMaxSide ||
        size.height() > photodecoding::kMaxSide)
        return {};
    // Decoded no larger than it is drawn: a large photo costs a thumbnail's time and memory.
    const int side = std::max(1, longestSide);
    if (size.width() > side || size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace zt
