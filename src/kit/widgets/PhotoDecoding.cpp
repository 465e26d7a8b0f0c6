#include "kit/widgets/PhotoDecoding.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QtEndian>
#include <QtGui/QImageReader>

#include <algorithm>
#include <mutex>

namespace zt {

namespace photodecoding {

// The kinds a camera or a scanner writes.
bool isPhotoFormat(const QByteArray& format)
{
    static const QList<QByteArray> formats{"png", "jpeg", "jpg", "gif", "bmp", "webp"};
    return formats.contains(format.toLower());
}

constexpr int kMaxSide = 20000;

quint32 littleEndianAt(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace photodecoding

bool photoLooksComplete(const QByteArray& bytes, const QByteArray& format)
{
    using photodecoding::littleEndianAt;
    const QByteArray kind = format.toLower();
    if (kind == "png") {
        // The IEND chunk: its length 0, the name and its check sum close every PNG.
        const qsizetype end = bytes.lastIndexOf("IEND");
        return end >= 4 && end + 8 <= bytes.size();
    }
    if (kind == "jpeg" || kind == "jpg") {
        // End of image, maybe followed by a little padding.
        const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
        return end >= 2 && bytes.size() - end <= 64;
    }
    if (kind == "webp")
        return bytes.size() >= 12 && qsizetype(littleEndianAt(bytes, 4)) + 8 <= bytes.size();
    if (kind == "bmp")
        return bytes.size() >= 6 && qsizetype(littleEndianAt(bytes, 2)) <= bytes.size();
    if (kind == "gif")
        return bytes.endsWith(';');
    return false;
}

QImage decodePhoto(const QByteArray& bytes, int longestSide)
{
    static std::once_flag limited;
    std::call_once(limited, [] { QImageReader::setAllocationLimit(kMaxDecodeMegabytes); });
    if (bytes.isEmpty() || bytes.size() > kMaxPhotoBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!photodecoding::isPhotoFormat(format) || !photoLooksComplete(bytes, format))
        return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > photodecoding::kMaxSide ||
        size.height() > photodecoding::kMaxSide ||
        qint64(size.width()) * size.height() > kMaxPhotoPixels)
        return {};
    // Decoded no larger than it is drawn: a large photo costs a thumbnail's time and memory.
    const int side = std::max(1, longestSide);
    if (size.width() > side || size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}

QFuture<QImage> decodePhotoBeside(const QByteArray& bytes, int longestSide)
{
    return QtConcurrent::run([bytes, longestSide] { return decodePhoto(bytes, longestSide); });
}

void decodePhotoFor(QObject* owner, const QByteArray& bytes, int longestSide,
                    std::function<void(const QImage&)> shown)
{
    QPointer<QObject> alive(owner);
    decodePhotoBeside(bytes, longestSide).then([alive, shown = std::move(shown)](QImage image) {
        // The owner is looked at only on its own thread, where it may be deleted.
        QMetaObject::invokeMethod(
            qApp,
            [alive, shown, image] {
                if (alive)
                    shown(image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace zt
