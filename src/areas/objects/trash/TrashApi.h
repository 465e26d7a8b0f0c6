#pragma once

#include "api/http/HttpResponse.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct TrashedObject;

// The bin's calls on the main client.
class TrashApi
{
public:
    explicit TrashApi(HttpClient& client);

    // GET "noda/objects/trash": the entries under "data", in order; an absent or null "data"
    // is the empty bin, an element that is not an object is passed over. An answer outside 2xx
    // fails with HttpFailure carrying it, as the client's own failures do, so that a refusal
    // never reads as an empty bin; a "data" that is neither a list nor null fails with
    // JsonShapeFailure.
    QFuture<QList<TrashedObject>> fetchTrash();
    // POST "noda/objects/<id>/restore" without a body, the id one path segment whatever it
    // holds. Every answer below 500 comes back for the caller to judge.
    QFuture<HttpResponse> restoreObject(const QString& deviceId);
    // DELETE "noda/objects/<id>" with "hard", "wipeDevice" and "reason" (trimmed, and only when
    // not blank) both as query parameters and as the JSON body, the same values in each; as
    // restoreObject.
    QFuture<HttpResponse> deleteObject(const QString& deviceId, bool hard, const QString& reason,
                                       bool wipeDevice);

private:
    HttpClient& m_client;
};

extern const Provider<TrashApi> trashApiProvider;

} // namespace zt
