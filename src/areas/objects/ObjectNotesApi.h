#pragma once

#include "app/state/Provider.h"
#include "areas/objects/ObjectNote.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

class HttpClient;
struct MonitoredObject;

// Where an object's notes live, by its kind and its device id (techId, one encoded segment):
// "hub/<id>/notes", "noda/<id>/notes", or for a virtual object
// "noda/virtual-objects/<id>/partition/<n>/notes" with its partition, 0 when it has none.
QString deviceNotesPath(const MonitoredObject& object);

// An instant as the service reads it: in UTC with milliseconds and "Z"
// ("2026-03-05T13:00:00.000Z"), three more digits when it has microseconds (1..999).
QString noteInstantText(const QDateTime& instant, int microseconds = 0);

// The body of an added or changed note, its keys in the order the service documents:
// {"text", "expiresAt" (null without an end, the key always sent), "autoDelete"}.
QByteArray noteBody(const QString& text, const std::optional<QDateTime>& expiresAt, bool autoDelete,
                    int expiresAtMicroseconds = 0);

// The notes calls on the main client.
class ObjectNotesApi
{
public:
    explicit ObjectNotesApi(HttpClient& client);

    // Each call passes only a 2xx answer whose envelope has no "code", or 0: anything else
    // fails with HttpFailure, so a refusal never reads as an empty list or as done. What the
    // client fails with fails the call as it is.

    // GET deviceNotesPath: the notes of the answer's "data" in the order sent, an absent or null
    // "data" being none. A "data" that is not a list, or an element that is not an object, fails
    // with JsonShapeFailure.
    QFuture<QList<ObjectNote>> fetchObjectNotes(const MonitoredObject& object);
    // POST deviceNotesPath with noteBody: the note of "data" when it is an object, else none.
    QFuture<std::optional<ObjectNote>> createObjectNote(const MonitoredObject& object,
                                                        const QString& text,
                                                        const std::optional<QDateTime>& expiresAt,
                                                        bool autoDelete,
                                                        int expiresAtMicroseconds = 0);
    // PUT deviceNotesPath + "/" + the note's id with noteBody, read as for an added note.
    QFuture<std::optional<ObjectNote>> updateObjectNote(const MonitoredObject& object,
                                                        const QString& noteId, const QString& text,
                                                        const std::optional<QDateTime>& expiresAt,
                                                        bool autoDelete,
                                                        int expiresAtMicroseconds = 0);
    // DELETE deviceNotesPath + "/" + the note's id, without a body.
    QFuture<void> deleteObjectNote(const MonitoredObject& object, const QString& noteId);

private:
    HttpClient& m_client;
};

extern const Provider<ObjectNotesApi> objectNotesApiProvider;

} // namespace zt
