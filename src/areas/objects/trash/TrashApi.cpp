/*
 * Lists the objects in the trash, restores one and deletes one, each through a single HTTP
 * request. The methods build the request and hand it to sendAndRead with a reader that turns the
 * response into the result. Only the list's reader checks the status and parses the body; the
 * readers for restoring and deleting pass the response on as it came, so their callers have to
 * look at its status.
 */
#include "areas/objects/trash/TrashApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/trash/TrashedObject.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace zt {

const Provider<TrashApi> trashApiProvider{
    "trashApiProvider",
    [](Ref& ref) { return std::make_shared<TrashApi>(ref.read(httpClientProvider)); }};

TrashApi::TrashApi(HttpClient& client) : m_client(client) {}

namespace {

// Ends with a slash and starts without one, so a segment is appended directly: with "trash" it
// becomes "noda/objects/trash".
const QString kTrashObjectsPath = QStringLiteral("noda/objects/");

QList<TrashedObject> readTrashEntries(const HttpResponse& response)
{
    // Checked before the body is read, so that an error answer is reported as a failure and not
    // mistaken for an empty trash. Statuses 200 to 299 pass.
    if (response.status < 200 || response.status > 299)
        throw HttpFailure(HttpFailureKind::badResponse, TrashTexts::loadFailed(), response.request,
                          response);
    QList<TrashedObject> entries;
    for (const QJsonValue& element : json::list(response.json().toObject(), "data")) {
        // Elements that are not JSON objects are skipped without an error: a list of one object, a
        // null and a number gives one entry.
        if (element.isObject())
            entries.append(TrashedObject::fromJson(element.toObject()));
    }
    return entries;
}

// Query values are text, so the flags are spelled out here; the JSON body of deleteObject keeps
// them as real booleans.
QString trashQueryFlag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QFuture<QList<TrashedObject>> TrashApi::fetchTrash()
{
    return sendAndRead(m_client, HttpRequest::get(kTrashObjectsPath + QStringLiteral("trash")),
                       readTrashEntries);
}

QFuture<HttpResponse> TrashApi::restoreObject(const QString& deviceId)
{
    return sendAndRead(
        m_client,
        HttpRequest::post(kTrashObjectsPath + pathSegment(deviceId) + QStringLiteral("/restore")),
        [](const HttpResponse& response) { return response; });
}

QFuture<HttpResponse> TrashApi::deleteObject(const QString& deviceId, bool hard,
                                             const QString& reason, bool wipeDevice)
{
    // The choice goes twice, as query parameters and as the JSON body, with the same values:
    // back ends read one or the other, and either finds it whole. A blank reason is no reason.
    const QString trimmed = reason.trimmed();
    // Both flags are sent even when false, while the reason's key is left out altogether when the
    // trimmed reason is empty.
    QJsonObject body{{QStringLiteral("hard"), hard}, {QStringLiteral("wipeDevice"), wipeDevice}};
    if (!trimmed.isEmpty())
        body.insert(QStringLiteral("reason"), trimmed);
    // The body is handed over here, so the reason has to be inserted before this line.
    HttpRequest request = HttpRequest::del(kTrashObjectsPath + pathSegment(deviceId), body);
    request.query.addQueryItem(QStringLiteral("hard"), trashQueryFlag(hard));
    request.query.addQueryItem(QStringLiteral("wipeDevice"), trashQueryFlag(wipeDevice));
    // Encoded here, so that a "+", "&" or "#" in the operator's reason stays part of it.
    if (!trimmed.isEmpty()) {
        // A reason of "a+b & c" goes out as "a%2Bb%20%26%20c". The encoded form is plain ASCII, so
        // reading it as Latin-1 loses nothing, even for Cyrillic text.
        request.query.addQueryItem(QStringLiteral("reason"),
                                   QString::fromLatin1(QUrl::toPercentEncoding(trimmed)));
    }
    return sendAndRead(m_client, std::move(request),
                       [](const HttpResponse& response) { return response; });
}

} // namespace zt
