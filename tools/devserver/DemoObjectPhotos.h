#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrlQuery>

#include <optional>

namespace zt::dev {

class DevServer;

// The photos of the demo objects: small PNGs drawn here and a JPEG and a WEBP kept as bytes, GET
// "files/object-photos/<name>.<kind>" on the service host for a signed-in caller, as the
// service's file store answers them. The addresses in the incidents are relative to the host, so
// that the console sends its bearer there and nowhere else; one photo lives on another loopback
// host ("localhost" for the double's "127.0.0.1"), which answers anyone and must hear no token.
class DemoObjectPhotos
{
    Q_DISABLE_COPY_MOVE(DemoObjectPhotos)

public:
    using Gate = DemoAccess::Gate;

    DemoObjectPhotos() = default;

    enum class Kind
    {
        png,
        jpeg,
        webp,
    };

    // The layouts and facades the demo incidents name.
    void addDemoData();
    // A photo of one colour; its route follows at once when the routes are in place.
    void addPhoto(const QString& name, int width, int height, quint32 rgb);
    // The kept JPEG or WEBP under that name.
    void addPhoto(const QString& name, Kind kind);
    // Bytes that are no picture, served as one.
    void addFile(const QString& address, const QByteArray& bytes, const QByteArray& contentType);

    // "/files/object-photos/<name>.png" (".jpg", ".webp").
    static QString photoAddress(const QString& name, Kind kind = Kind::png);
    // The photo of the other loopback host, answered without a sign-in: its address names port
    // 0, which withServedPort turns into the double's own when the record goes out.
    static QString otherHostAddress();
    static QString otherHostPath() { return QStringLiteral("/files/elsewhere/facade.jpg"); }
    // An address the file store has nothing for (404) and one that answers with a web page.
    static QString missingAddress() { return QStringLiteral("/files/object-photos/missing.png"); }
    static QString notAPhotoAddress() { return QStringLiteral("/files/object-photos/notes.png"); }
    // The value with every address of the other host given the double's port.
    static QJsonValue withServedPort(const QJsonValue& value, quint16 port);
    // The photos of a demo object: the eight types of the gallery and an unknown code, "scheme"
    // in lower case, the three address keys, a PNG, a JPEG and a WEBP, an address without its
    // "/", one missing, one that is no picture and one without any address. (The other host
    // stays out of the incidents: their records also travel on the alerts channel, where no
    // port is filled in.)
    static QJsonArray demoObjectPhotos(const QString& prefix);
    // A PNG of one colour: what the console decodes, made without a picture library.
    static QByteArray solidPng(int width, int height, quint32 rgb);

    // One upload as the double read it: the parts' names in the order they came.
    struct Upload
    {
        QString path;
        QUrlQuery query;
        QStringList fields;
        QHash<QString, QString> values;
        QString fileName;
        QString contentType;
        QByteArray file;
    };

    // The list of that path, when there is one.
    std::optional<QJsonArray> listAt(const QString& path) const;
    // The list GET <api>path answers: a bare list, or {"code": 0, "data": list}. Uploads to
    // path + "/upload" (and "hub/upload" for a hub) append to it.
    void setList(const QString& path, const QJsonArray& photos, bool underData);
    QJsonArray list(const QString& path) const { return m_lists.value(path).photos; }
    // Answers every upload while set.
    void setUploadRefusal(std::optional<CannedReply> refusal) { m_uploadRefusal = refusal; }
    // "photo/by-url" for this url answers {"code": 1} and keeps the photo.
    void refuseDeletionOf(const QString& url) { m_refusedDeletions.insert(url); }
    const QList<Upload>& uploads() const { return m_uploads; }
    const QStringList& deletedUrls() const { return m_deleted; }

    void install(DevServer& server, const DemoAccess& access);

private:
    struct List
    {
        QJsonArray photos;
        bool underData = false;
    };

    void installPhoto(const QString& address);
    void installList(const QString& path);
    CannedReply upload(const QString& listPath, const ReceivedRequest& request);
    CannedReply deleteByUrl(const ReceivedRequest& request);

    QHash<QString, List> m_lists;
    QList<Upload> m_uploads;
    QStringList m_deleted;
    QSet<QString> m_refusedDeletions;
    std::optional<CannedReply> m_uploadRefusal;
    QString m_prefix;

    struct File
    {
        QByteArray bytes;
        QByteArray contentType;
    };
    // By address.
    QHash<QString, File> m_photos;
    DevServer* m_server = nullptr;
    Gate m_gate;
};

} // namespace zt::dev
