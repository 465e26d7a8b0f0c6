#pragma once

#include "app/state/Provider.h"
#include "areas/objects/ObjectNote.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct MonitoredObject;

// Where an object's notes live, by its kind and its device id (techId, one encoded segment):
// "hub/<id>/notes", "noda/<id>/notes", or for a virtual object
// "noda/virtual-objects/<id>/partition/<n>/notes" with its partition, 0 when it has none.
QString deviceNotesPath(const MonitoredObject& object);

// The notes calls on the main client.
class ObjectNotesApi
{
public:
    explicit ObjectNotesApi(HttpClient& client);

    // GET deviceNotesPath: the notes of the answer's "data" in the order sent, an absent or null
    // "data" being none. Every answer below 500 counts, so a refusal gives no notes; a "data"
    // that is not a list, or an element that is not an object, fails with JsonShapeFailure,
    // and what the client fails with fails the call.
    QFuture<QList<ObjectNote>> fetchObjectNotes(const MonitoredObject& object);

private:
    HttpClient& m_client;
};

extern const Provider<ObjectNotesApi> objectNotesApiProvider;

} // namespace zt
