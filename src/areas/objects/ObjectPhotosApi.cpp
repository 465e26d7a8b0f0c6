/*
 * Lists, uploads and deletes the photos of devices, hubs and virtual objects through one
 * HttpClient. Both list calls go through fetchList, which reads the answer with extractDataList.
 * The three uploads hand a form builder to sendUpload, which sends the form and reads the answer
 * with uploadedRecord. Uploads and the deletion check the envelope, so a refusal fails their
 * future, while the lists make no such check here. No call depends on an earlier one.
 */
#include "areas/objects/ObjectPhotosApi.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/MultipartRequest.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/devices/DeviceListBodies.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"

#include <QtCore/QFileInfo>

namespace zt {

const Provider<ObjectPhotosApi> objectPhotosApiProvider{
    "objectPhotosApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectPhotosApi>(ref.read(httpClientProvider)); }};

// Keeps a reference, so the client has to outlive this object.
ObjectPhotosApi::ObjectPhotosApi(HttpClient& client) : m_client(client) {}

namespace {

// The common start of a virtual object's list and upload paths: id "7" with partition 2 gives
// "noda/virtual-objects/7/partition/2", and the caller adds a tail that begins with a slash.
QString virtualObjectPath(const QString& deviceId, int partition)
{
    return QStringLiteral("noda/virtual-objects/") + pathSegment(deviceId) +
           QStringLiteral("/partition/") + QString::number(partition);
}

QFuture<QList<QJsonObject>> fetchList(HttpClient& client, const QString& path)
{
    return sendAndRead(client, HttpRequest::get(path), [](const HttpResponse& response) {
        return extractDataList(response.json());
    });
}

QJsonObject uploadedRecord(const HttpResponse& response)
{
    // The check has to come before the body is read: the fallback below would otherwise return a
    // refusal's own envelope as if it were a photo record.
    checkResponseEnvelope(response, QStringLiteral("The photo upload was refused"));
    const QJsonValue body = response.json();
    const QJsonValue data = body.toObject().value(QStringLiteral("data"));
    if (data.isObject())
        return data.toObject();
    // An answer {"url": "a"} without a "data" object is itself the record; a body that is not an
    // object gives an empty one.
    return body.toObject();
}

// The form is built before anything is sent; a file that cannot be read fails the upload.
template <class Build> QFuture<QJsonObject> sendUpload(HttpClient& client, Build build)
{
    HttpRequest request;
    try {
        request = build();
    } catch (...) {
        // An exception thrown while building becomes a failed future, so the caller handles it in
        // the same place as a refusal.
        return failedFuture<QJsonObject>(std::current_exception());
    }
    return sendAndRead(client, std::move(request), uploadedRecord);
}

MultipartField field(const char* name, const QString& value)
{
    return {QString::fromLatin1(name), value};
}

} // namespace

QFuture<QList<QJsonObject>> ObjectPhotosApi::fetchObjectPhotos(const QString& deviceId)
{
    return fetchList(m_client,
                     QStringLiteral("noda/") + pathSegment(deviceId) + QStringLiteral("/photos"));
}

QFuture<QList<QJsonObject>> ObjectPhotosApi::fetchVirtualObjectPhotos(const QString& deviceId,
                                                                      int partition)
{
    return fetchList(m_client, virtualObjectPath(deviceId, partition) + QStringLiteral("/photos"));
}

QFuture<QJsonObject> ObjectPhotosApi::uploadHubPhoto(const QString& path, const QString& deviceId,
                                                     const QString& name, const QString& type)
{
    // Capturing by reference is enough: sendUpload runs the builder before it returns, while the
    // arguments still live.
    return sendUpload(m_client, [&] {
        HttpRequest request =
            multipartRequest("POST", QStringLiteral("hub/upload"), {field("name", name)},
                             {QStringLiteral("file"), path});
        // The hub id travels as a query value, so it is not put through pathSegment as the ids in
        // paths are.
        addQueryValue(request.query, QStringLiteral("hubId"), deviceId);
        addQueryValue(request.query, QStringLiteral("type"), type);
        return request;
    });
}

QFuture<QJsonObject> ObjectPhotosApi::uploadObjectPhoto(const QString& deviceId,
                                                        const QString& path, const QString& name,
                                                        const QString& type)
{
    return sendUpload(m_client, [&] {
        return multipartRequest(
            "POST",
            QStringLiteral("noda/") + pathSegment(deviceId) + QStringLiteral("/photos/upload"),
            {field("name", name)}, {QStringLiteral("file"), path}, {field("type", type)});
    });
}

QFuture<QJsonObject> ObjectPhotosApi::uploadVirtualObjectPhoto(const QString& deviceId,
                                                               const QString& path,
                                                               const QString& name, int partition,
                                                               const QString& type)
{
    return sendUpload(m_client, [&] {
        // The empty braces put no field ahead of the file; the fields after it keep the order
        // given here.
        return multipartRequest(
            "POST", virtualObjectPath(deviceId, partition) + QStringLiteral("/photos/upload"), {},
            {QStringLiteral("file"), path}, {field("type", type), field("name", name)});
    });
}

QFuture<void> ObjectPhotosApi::deletePhotoByUrl(const QString& url)
{
    HttpRequest request = HttpRequest::post(QStringLiteral("photo/by-url"));
    addQueryValue(request.query, QStringLiteral("url"), url);
    return sendAndRead(m_client, std::move(request), [](const HttpResponse& response) {
        checkResponseEnvelope(response, ObjectPhotoTexts::deleteFailed());
    });
}

} // namespace zt
