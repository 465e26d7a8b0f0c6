#include "devserver/DemoObjectPhotos.h"

#include "devserver/DevServer.h"

#include <QtCore/QtEndian>

#include <array>

namespace zt::dev {

namespace {

quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

QByteArray DemoObjectPhotos::solidPng(int width, int height, quint32 rgb)
{
    // Eight bits a channel, RGB, no interlace; each row starts with filter 0.
    const QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height)) +
                              QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x) {
        row[1 + 3 * x] = char((rgb >> 16) & 0xFF);
        row[2 + 3 * x] = char((rgb >> 8) & 0xFF);
        row[3 + 3 * x] = char(rgb & 0xFF);
    }
    // qCompress writes a zlib stream after four bytes of the length, which PNG does not want.
    const QByteArray pixels = qCompress(row.repeated(height)).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", pixels) +
           chunk("IEND", {});
}

QString DemoObjectPhotos::photoAddress(const QString& name)
{
    return QStringLiteral("/files/object-photos/") + name + QStringLiteral(".png");
}

void DemoObjectPhotos::addDemoData()
{
    addPhoto(QStringLiteral("bank-scheme"), 160, 120, 0x2E5A88);
    addPhoto(QStringLiteral("bank-facade"), 160, 120, 0x8A6D3B);
    addPhoto(QStringLiteral("pharmacy-scheme"), 160, 120, 0x3B8A5A);
    addPhoto(QStringLiteral("pharmacy-room"), 160, 120, 0x7A3B8A);
}

void DemoObjectPhotos::addPhoto(const QString& name, int width, int height, quint32 rgb)
{
    m_photos.insert(name, solidPng(width, height, rgb));
    if (m_server)
        installPhoto(name);
}

void DemoObjectPhotos::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_gate = access.gate();
    for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
        installPhoto(it.key());
}

void DemoObjectPhotos::installPhoto(const QString& name)
{
    m_server->route("GET", photoAddress(name), [this, name](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        CannedReply reply;
        reply.status = 200;
        reply.body = m_photos.value(name);
        return reply.withHeader("Content-Type", "image/png");
    });
}

} // namespace zt::dev
