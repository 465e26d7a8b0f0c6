/*
 * Holds picture files by address and photo lists by api path, and serves both over the routes it
 * installs. A list knows its pictures only by address, so a record can name a file that is not
 * there, and removing a record leaves the file in place. An upload joins the two: it stores the
 * bytes, opens their route and appends a record to the list. Files and lists can be added before
 * install, which then creates their routes, or afterwards, when a new one gets its route at once.
 * The handlers read the stored data through this object on each request, so it must outlive their
 * use.
 */
#include "devserver/DemoObjectPhotos.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DemoPictureFiles.h"
#include "devserver/DevServer.h"
#include "devserver/MultipartForm.h"
#include "devserver/PngWriter.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

QByteArray DemoObjectPhotos::solidPng(int width, int height, quint32 rgb)
{
    // Each row starts with filter 0.
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x) {
        // Red, green and blue in this order: 0x2E5A88 is written as 2E, 5A, 88.
        row[1 + 3 * x] = char((rgb >> 16) & 0xFF);
        row[2 + 3 * x] = char((rgb >> 8) & 0xFF);
        row[3 + 3 * x] = char(rgb & 0xFF);
    }
    // All rows of a one-colour picture are equal, so one is built and repeated.
    return rgbPng(width, height, row.repeated(height));
}

QString DemoObjectPhotos::photoAddress(const QString& name, Kind kind)
{
    const char* extension = kind == Kind::jpeg ? ".jpg" : kind == Kind::webp ? ".webp" : ".png";
    return QStringLiteral("/files/object-photos/") + name + QLatin1String(extension);
}

QString DemoObjectPhotos::otherHostAddress()
{
    return QStringLiteral("https://localhost:0") + otherHostPath();
}

// Walks arrays and objects down to their strings and gives back a changed copy; values of other
// types, and strings with another start, come back as they are.
QJsonValue DemoObjectPhotos::withServedPort(const QJsonValue& value, quint16 port)
{
    // The closing slash belongs to the match, so only port 0 itself is replaced and not a longer
    // number that begins with 0.
    static const QString unserved = QStringLiteral("https://localhost:0/");
    if (value.isString()) {
        const QString text = value.toString();
        if (!text.startsWith(unserved))
            return value;
        return QStringLiteral("https://localhost:") + QString::number(port) +
               text.mid(unserved.size() - 1);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withServedPort(item, port));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withServedPort(it.value(), port);
        return out;
    }
    return value;
}

QJsonArray DemoObjectPhotos::demoObjectPhotos(const QString& prefix)
{
    // The key is a parameter because the records carry their address under "url", "photoUrl" or
    // "link".
    const auto photo = [](const char* key, const QString& url, const char* type, const char* name) {
        return QJsonObject{{QLatin1String(key), url}, {"type", type}, {"name", name}};
    };
    return QJsonArray{
        photo("url", photoAddress(prefix + "scheme"), "SCHEME", "Floor plan"),
        photo("url", photoAddress(prefix + "room", Kind::jpeg).mid(1), "ROOM", "Hall"),
        photo("url", photoAddress(prefix + "general", Kind::webp), "ALL", "General view"),
        photo("photoUrl", photoAddress(prefix + "profile"), "PROFILE_LOGO", "Owner"),
        photo("link", photoAddress(prefix + "company"), "COMPANY_LOGO", "Company"),
        photo("url", missingAddress(), "DEVICE_CATEGORY", "Control panel"),
        photo("url", notAPhotoAddress(), "INTERIOR", "Reception"),
        photo("url", photoAddress(prefix + "scheme"), "FACADE", "Entrance"),
        photo("url", photoAddress(prefix + "yard"), "YARD_PLAN", "Yard"),
        photo("url", photoAddress(prefix + "scheme"), "scheme", "Floor plan, old"),
        QJsonObject{{"type", "SCHEME"}, {"name", "Not uploaded yet"}},
    };
}

// Tells a path without a list (none) from one whose list is empty (an empty array); list() gives
// an empty array for both.
std::optional<QJsonArray> DemoObjectPhotos::listAt(const QString& path) const
{
    const auto it = m_lists.constFind(path);
    if (it == m_lists.cend())
        return std::nullopt;
    return it->photos;
}

void DemoObjectPhotos::addDemoData()
{
    for (const char* prefix : {"bank-", "pharmacy-"}) {
        const QString at = QLatin1String(prefix);
        // The first letter of the prefix picks the colour, so the two floor plans can be told
        // apart.
        addPhoto(at + "scheme", 160, 120, prefix[0] == 'b' ? 0x2E5A88 : 0x3B8A5A);
        addPhoto(at + "profile", 96, 96, 0x7A3B8A);
        addPhoto(at + "company", 96, 96, 0x002FA7);
        addPhoto(at + "yard", 160, 120, 0x4A6A2A);
        addPhoto(at + "room", Kind::jpeg);
        addPhoto(at + "general", Kind::webp);
    }
    addPhoto(QStringLiteral("bank-facade"), 160, 120, 0x8A6D3B);
    // Stands beside the JPEG of the same name: the extension is part of the address, so
    // "pharmacy-room.png" and "pharmacy-room.jpg" are two entries.
    addPhoto(QStringLiteral("pharmacy-room"), 160, 120, 0x7A3B8A);
    addFile(notAPhotoAddress(), "<html><body>Sign in first</body></html>", "text/html");
    // Stored without a route of its own, unlike the photos above; the route comes from the loop in
    // install, so the demo data has to be added before that.
    m_photos.insert(otherHostPath(), File{demoJpeg(), "image/jpeg"});
    // The pharmacy's device as a bare list: a layout in lower case, an address without its "/",
    // one the file store does not have, one on another host and one the loader refuses, which
    // show the failed placeholder.
    const auto record = [](const QString& url, const char* type, const char* name) {
        return QJsonObject{{"url", url}, {"type", type}, {"name", name}};
    };
    setList(QStringLiteral("noda/n-20/photos"),
            QJsonArray{
                record(photoAddress(QStringLiteral("pharmacy-scheme")), "scheme", "Floor plan"),
                record(photoAddress(QStringLiteral("pharmacy-room")).mid(1), "ROOM", "Sales room"),
                record(photoAddress(QStringLiteral("pharmacy-general"), Kind::webp), "ALL",
                       "Shop front"),
                record(missingAddress(), "FACADE", "Street side"),
                record(otherHostAddress(), "ALL", "Street, from the map service"),
                record(QStringLiteral("javascript:alert(1)"), "ALL", "Script")},
            false);
    // The live demo's hub carries its photos in its row: the photos tab shows them without a
    // request, and again from each new copy of the row.
    QJsonArray hubPhotos = demoObjectPhotos(QStringLiteral("bank-"));
    // Can be added here because the GET of a list fills in the port before it answers.
    hubPhotos.append(record(otherHostAddress(), "FACADE", "Street, from the map service"));
    setList(QStringLiteral("hub/") + DemoObjectsCatalog::liveHubDeviceId() +
                QStringLiteral("/photos"),
            hubPhotos, false);
    // Its partition shown as an object, under "data".
    setList(QStringLiteral("noda/virtual-objects/n-20/partition/1/photos"),
            QJsonArray{record(photoAddress(QStringLiteral("pharmacy-scheme")), "SCHEME",
                              "Store room plan")},
            true);
}

void DemoObjectPhotos::addPhoto(const QString& name, int width, int height, quint32 rgb)
{
    const QString address = photoAddress(name);
    // An address already in use gets the new bytes, and its handler serves them from the next
    // request on.
    m_photos.insert(address, File{solidPng(width, height, rgb), "image/png"});
    if (m_server)
        installPhoto(address);
}

void DemoObjectPhotos::addPhoto(const QString& name, Kind kind)
{
    const QString address = photoAddress(name, kind);
    m_photos.insert(address, kind == Kind::webp ? File{demoWebp(), "image/webp"}
                                                : File{demoJpeg(), "image/jpeg"});
    if (m_server)
        installPhoto(address);
}

void DemoObjectPhotos::addFile(const QString& address, const QByteArray& bytes,
                               const QByteArray& contentType)
{
    m_photos.insert(address, File{bytes, contentType});
    if (m_server)
        installPhoto(address);
}

void DemoObjectPhotos::install(DevServer& server, const DemoAccess& access)
{
    // Set before the loops, because installPhoto and installList use the server and the prefix at
    // once.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
        installPhoto(it.key());
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        installList(it.key());
    // Here the hub comes in the query instead of the path: "hub/upload?hubId=h-10" adds to the
    // list "hub/h-10/photos", the same one that "hub/h-10/photos/upload" adds to.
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
    // Has to be asked before the insert, which makes every path known. A known path keeps its
    // routes, and these read the new list on the next request; only a new path needs installing.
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
        // The port is filled into a copy when the request comes, so the stored records keep port
        // 0.
        const QJsonArray photos = withServedPort(list.photos, m_server->port()).toArray();
        if (list.underData)
            return CannedReply::envelope(photos);
        return CannedReply::json(200, photos);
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
    // Comes before the form is read, so a refused upload leaves no trace in uploads() or in the
    // list.
    if (m_uploadRefusal)
        return *m_uploadRefusal;
    const std::optional<QList<MultipartPart>> parts = readMultipartForm(request);
    if (!parts)
        return CannedReply::json(415, QJsonObject{{"message", "multipart expected"}});
    Upload upload;
    upload.path = request.path;
    upload.query = request.query;
    // The field names are kept in order, repeats included. Of several file parts, or several
    // values under one name, the last one wins.
    for (const MultipartPart& part : *parts) {
        upload.fields.append(part.name);
        if (part.isFile) {
            upload.fileName = part.fileName;
            upload.contentType = part.contentType;
            upload.file = part.bytes;
        } else {
            upload.values.insert(part.name, QString::fromUtf8(part.bytes));
        }
    }
    // A file part without bytes counts as missing too. Nothing has been stored up to here, so a
    // 400 changes neither the files nor the lists.
    if (upload.file.isEmpty())
        return CannedReply::json(400, QJsonObject{{"message", "file part missing"}});
    // Numbered by the uploads taken so far, so it must be built before this one is appended: the
    // first gets "/files/object-photos/upload-1.png". The extension is ".png" for any upload; the
    // type it is served with is the one its part declared.
    const QString stored =
        photoAddress(QStringLiteral("upload-") + QString::number(m_uploads.size() + 1));
    m_photos.insert(stored, File{upload.file, upload.contentType.toLatin1()});
    // Needs no check of m_server: uploads arrive only through routes, which exist only after
    // install.
    installPhoto(stored);
    // The form's "type" field wins; the query's is used only when the form has none.
    const QString photoType = upload.values.value(
        QStringLiteral("type"), upload.query.queryItemValue(QStringLiteral("type")));
    const QJsonObject record{{"url", stored},
                             {"type", photoType},
                             {"name", upload.values.value(QStringLiteral("name"))}};
    m_uploads.append(upload);
    // The index operator creates an empty list first if the path has none yet.
    m_lists[listPath].photos.append(record);
    return CannedReply::envelope(record);
}

CannedReply DemoObjectPhotos::deleteByUrl(const ReceivedRequest& request)
{
    // The address arrives percent-encoded inside the query and must be fully decoded to equal the
    // stored text: "%2Ffiles" has to become "/files".
    const QString url = request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
    // The refusal is carried by the code in the body while the status stays 200, and the url is
    // not added to deletedUrls().
    if (m_refusedDeletions.contains(url))
        return CannedReply::json(200, QJsonObject{{"code", 1}, {"message", "Photo is locked"}});
    // Noted even if no list holds the url; the answer is then code 0 as well.
    m_deleted.append(url);
    // One address can stand in several lists, or several times in one, so all of them are
    // filtered: the pharmacy's floor plan is in both the device's list and the partition's. The
    // file itself stays in m_photos and still answers at its address.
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

void DemoObjectPhotos::installPhoto(const QString& address)
{
    // The other host is a store of its own that answers anyone.
    const bool open = address == otherHostPath();
    // The address is routed without the api prefix, since it is already a full path on the host.
    m_server->route("GET", address, [this, address, open](const ReceivedRequest& request) {
        if (!open) {
            if (auto refusal = m_gate(request))
                return *refusal;
        }
        // Looked up on each request, so a photo replaced under the same address is served without
        // a new route.
        const File& file = m_photos[address];
        CannedReply reply;
        reply.status = 200;
        reply.body = file.bytes;
        return reply.withHeader("Content-Type", file.contentType);
    });
}

} // namespace zt::dev
