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

// The photos of the demo objects: small PNGs drawn here, GET "files/object-photos/<name>.png" on
// the service host for a signed-in caller, as the service's file store answers them. The
// addresses in the incidents are relative to the host, so that the console sends its bearer
// there and nowhere else.
class DemoObjectPhotos
{
    Q_DISABLE_COPY_MOVE(DemoObjectPhotos)

public:
    using Gate = DemoAccess::Gate;

    DemoObjectPhotos() = default;

    // The layouts and facades the demo incidents name.
    void addDemoData();
    // A photo of one colour; its route follows at once when the routes are in place.
    void addPhoto(const QString& name, int width, int height, quint32 rgb);

    // "/files/object-photos/<name>.png".
    static QString photoAddress(const QString& name);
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

    void installPhoto(const QString& name);
    void installList(const QString& path);
    CannedReply upload(const QString& listPath, const ReceivedRequest& request);
    CannedReply deleteByUrl(const ReceivedRequest& request);

    QHash<QString, List> m_lists;
    QList<Upload> m_uploads;
    QStringList m_deleted;
    QSet<QString> m_refusedDeletions;
    std::optional<CannedReply> m_uploadRefusal;
    QString m_prefix;

    QHash<QString, QByteArray> m_photos;
    DevServer* m_server = nullptr;
    Gate m_gate;
};

} // namespace zt::dev
