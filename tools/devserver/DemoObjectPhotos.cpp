#include "devserver/DemoObjectPhotos.h"

#include "devserver/DevServer.h"
#include "devserver/PngWriter.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonObject>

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
    // The pharmacy's device as a bare list: a layout in lower case, an address without its "/",
    // one the file store does not have and one the loader refuses, which show the failed
    // placeholder.
    const auto record = [](const QString& url, const char* type, const char* name) {
        return QJsonObject{{"url", url}, {"type", type}, {"name", name}};
    };
    setList(QStringLiteral("noda/n-20/photos"),
            QJsonArray{
                record(photoAddress(QStringLiteral("pharmacy-scheme")), "scheme", "Floor plan"),
                record(photoAddress(QStringLiteral("pharmacy-room")).mid(1), "ROOM", "Sales room"),
                record(QStringLiteral("/files/object-photos/missing.png"), "FACADE", "Street side"),
                record(QStringLiteral("javascript:alert(1)"), "ALL", "Script")},
            false);
    // Its partition shown as an object, under "data".
    setList(QStringLiteral("noda/virtual-objects/n-20/partition/1/photos"),
            QJsonArray{record(photoAddress(QStringLiteral("pharmacy-scheme")), "SCHEME",
                              "Store room plan")},
            true);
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
    m_prefix = access.prefix;
    for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
        installPhoto(it.key());
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        installList(it.key());
    server.route(
        "POST", m_prefix + QStringLiteral("hub/upload"), [this](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            const QString hub = request.query.queryItemValue(QStringLiteral("hubId"));
            return upload(QStringLiteral("hub/") + hub + QStringLiteral("/photos"), request);
        });
    server.route("POST", m_prefix + QStringLiteral("photo/by-url"),
                 [this](const ReceivedRequest& request) {
                     if (auto refusal = m_gate(request))
                         return *refusal;
                     return deleteByUrl(request);
                 });
}

void DemoObjectPhotos::setList(const QString& path, const QJsonArray& photos, bool underData)
{
    const bool known = m_lists.contains(path);
    m_lists.insert(path, List{photos, underData});
    if (m_server && !known)
        installList(path);
}

void DemoObjectPhotos::installList(const QString& path)
{
    m_server->route("GET", m_prefix + path, [this, path](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        const List& list = m_lists[path];
        if (list.underData)
            return CannedReply::envelope(list.photos);
        return CannedReply::json(200, list.photos);
    });
    m_server->route("POST", m_prefix + path + QStringLiteral("/upload"),
                    [this, path](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return upload(path, request);
                    });
}

CannedReply DemoObjectPhotos::upload(const QString& listPath, const ReceivedRequest& request)
{
    if (m_uploadRefusal)
        return *m_uploadRefusal;
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return CannedReply::json(415, QJsonObject{{"message", "multipart expected"}});
    const QByteArray boundary = "--" + type.mid(at + 9);
    Upload upload;
    upload.path = request.path;
    upload.query = request.query;
    // Each part: its head up to the blank line, its bytes up to the next boundary.
    qsizetype from = request.body.indexOf(boundary);
    while (from >= 0) {
        const qsizetype headStart = from + boundary.size() + 2;
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", headStart);
        if (headEnd < 0)
            break;
        const qsizetype next = request.body.indexOf("\r\n" + boundary, headEnd);
        if (next < 0)
            break;
        const QByteArray head = request.body.mid(headStart, headEnd - headStart);
        const QByteArray bytes = request.body.mid(headEnd + 4, next - headEnd - 4);
        const auto parameter = [&head](QByteArrayView key) {
            const qsizetype start = head.indexOf(key);
            if (start < 0)
                return QByteArray();
            const qsizetype value = start + key.size();
            return head.mid(value, head.indexOf('"', value) - value);
        };
        const QString name = QString::fromUtf8(parameter("; name=\""));
        upload.fields.append(name);
        const qsizetype typeAt = head.indexOf("Content-Type: ");
        if (head.contains("filename=\"")) {
            upload.fileName = QString::fromUtf8(parameter("filename=\""));
            upload.contentType = QString::fromLatin1(head.mid(typeAt + 14).trimmed());
            upload.file = bytes;
        } else {
            upload.values.insert(name, QString::fromUtf8(bytes));
        }
        from = next + 2;
    }
    if (upload.file.isEmpty())
        return CannedReply::json(400, QJsonObject{{"message", "file part missing"}});
    const QString stored = QStringLiteral("upload-") + QString::number(m_uploads.size() + 1);
    m_photos.insert(stored, upload.file);
    installPhoto(stored);
    const QString photoType = upload.values.value(
        QStringLiteral("type"), upload.query.queryItemValue(QStringLiteral("type")));
    const QJsonObject record{{"url", photoAddress(stored)},
                             {"type", photoType},
                             {"name", upload.values.value(QStringLiteral("name"))}};
    m_uploads.append(upload);
    m_lists[listPath].photos.append(record);
    return CannedReply::envelope(record);
}

CannedReply DemoObjectPhotos::deleteByUrl(const ReceivedRequest& request)
{
    const QString url = request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
    if (m_refusedDeletions.contains(url))
        return CannedReply::json(200, QJsonObject{{"code", 1}, {"message", "Photo is locked"}});
    m_deleted.append(url);
    for (auto it = m_lists.begin(); it != m_lists.end(); ++it) {
        QJsonArray kept;
        for (const QJsonValue& photo : std::as_const(it->photos)) {
            if (photo.toObject().value(QStringLiteral("url")).toString() != url)
                kept.append(photo);
        }
        it->photos = kept;
    }
    return CannedReply::json(200, QJsonObject{{"code", 0}});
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
