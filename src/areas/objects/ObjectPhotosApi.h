#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// The photos of an object on the main client. A photo is the record as the service sends it;
// the ids are single path segments.
class ObjectPhotosApi
{
public:
    explicit ObjectPhotosApi(HttpClient& client);

    // GET "noda/" + id + "/photos" and "noda/virtual-objects/" + id + "/partition/" + n +
    // "/photos": the object items of the body's list or of its "data" list, in order; an answer
    // without a list (an error page of 404) is the empty list.
    QFuture<QList<QJsonObject>> fetchObjectPhotos(const QString& deviceId);
    QFuture<QList<QJsonObject>> fetchVirtualObjectPhotos(const QString& deviceId, int partition);

    // The three uploads as multipart forms, each with its own order of parts: the hub's
    // "name", "file" (with "hubId" and "type" in the query), a device's "name", "file", "type",
    // a virtual object's "file", "type", "name". They give the record the service made: its
    // "data" object, else the body object. A refusal (anything but 2xx with the envelope code
    // absent or 0) fails with HttpFailure, so that no broken tile is added for a photo that was
    // never stored; a file that cannot be read fails with UploadFileUnreadable and nothing is sent.
    QFuture<QJsonObject> uploadHubPhoto(const QString& path, const QString& deviceId,
                                        const QString& name, const QString& type);
    QFuture<QJsonObject> uploadObjectPhoto(const QString& deviceId, const QString& path,
                                           const QString& name, const QString& type);
    QFuture<QJsonObject> uploadVirtualObjectPhoto(const QString& deviceId, const QString& path,
                                                  const QString& name, int partition,
                                                  const QString& type);

    // POST "photo/by-url" with the record's "url", as stored, in the query and no body. Refused
    // like the uploads, with the text "Could not delete the photo".
    QFuture<void> deletePhotoByUrl(const QString& url);

private:
    HttpClient& m_client;
};

extern const Provider<ObjectPhotosApi> objectPhotosApiProvider;

} // namespace zt
