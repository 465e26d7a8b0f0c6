#include "devserver/DemoObjectPhotos.h"

#include "devserver/DevServer.h"
#include "devserver/PngWriter.h"

namespace zt::dev {

QByteArray DemoObjectPhotos::solidPng(int width, int height, quint32 rgb)
{
    // Each row starts with filter 0.
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x) {
        row[1 + 3 * x] = char((rgb >> 16) & 0xFF);
        row[2 + 3 * x] = char((rgb >> 8) & 0xFF);
        row[3 + 3 * x] = char(rgb & 0xFF);
    }
    return rgbPng(width, height, row.repeated(height));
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
