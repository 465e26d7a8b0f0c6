/*
 * Lists, creates, changes and deletes the notes of an object over HTTP. The object's type picks
 * the path, and a single note is addressed by its id below that path. Creating and changing share
 * one body builder and one reader of the answer, while each request brings its own failure text
 * for the envelope check, which comes before the data is read.
 */
#include "areas/objects/ObjectNotesApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/OrderedJson.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/texts/ObjectNotesTexts.h"

namespace zt {

const Provider<ObjectNotesApi> objectNotesApiProvider{
    "objectNotesApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectNotesApi>(ref.read(httpClientProvider)); }};

QString deviceNotesPath(const MonitoredObject& object)
{
    const QString device = pathSegment(object.techId);
    switch (object.type) {
    case MonitoredObjectType::hub:
        return QStringLiteral("hub/") + device + QStringLiteral("/notes");
    case MonitoredObjectType::noda:
        return QStringLiteral("noda/") + device + QStringLiteral("/notes");
    case MonitoredObjectType::virtual_:
        // Notes of a virtual object belong to a partition: techId "V7" with partition 2 gives
        // "noda/virtual-objects/V7/partition/2/notes". An object without a partition number is
        // addressed as partition 0.
        return QStringLiteral("noda/virtual-objects/") + device + QStringLiteral("/partition/") +
               QString::number(objectPartitionNumber(object).value_or(0)) +
               QStringLiteral("/notes");
    }
    // Each type returns above, and reaching this point would be undefined behaviour, so a new
    // object type needs its own case.
    Q_UNREACHABLE();
}

QString noteInstantText(const QDateTime& instant, int microseconds)
{
    // Converted to UTC first, because the "Z" added at the end declares the text to be UTC: 12:00
    // at +02:00 is written as 10:00.
    QString text = instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Three digits with leading zeros continue the milliseconds: 123 ms and 45 microseconds give
    // ".123045", where a bare 45 would read as 450 microseconds. Zero and values outside 1..999
    // add nothing.
    if (microseconds > 0 && microseconds < 1000)
        text += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

QByteArray noteBody(const QString& text, const std::optional<QDateTime>& expiresAt, bool autoDelete,
                    int expiresAtMicroseconds)
{
    // A QJsonObject would sort its keys by name; here they are added as text, expiresAt,
    // autoDelete. A missing end is sent as an explicit null instead of being left out.
    return OrderedJsonObject()
        .add(QStringLiteral("text"), text)
        .add(QStringLiteral("expiresAt"),
             expiresAt ? QJsonValue(noteInstantText(*expiresAt, expiresAtMicroseconds))
                       : QJsonValue(QJsonValue::Null))
        .add(QStringLiteral("autoDelete"), autoDelete)
        .bytes();
}

namespace {

QString noteInPath(const MonitoredObject& object, const QString& noteId)
{
    return deviceNotesPath(object) + QLatin1Char('/') + pathSegment(noteId);
}

// Takes the request by value and returns it, so a post or a put built in place can be given its
// body within one expression.
HttpRequest withNoteBody(HttpRequest request, const QString& text,
                         const std::optional<QDateTime>& expiresAt, bool autoDelete,
                         int expiresAtMicroseconds)
{
    request.body = noteBody(text, expiresAt, autoDelete, expiresAtMicroseconds);
    return request;
}

std::optional<ObjectNote> readSavedNote(const HttpResponse& response, const QString& failure)
{
    checkResponseEnvelope(response, failure);
    const QJsonValue data = envelopeData(response);
    // An answer may pass the check and still carry no note object; the caller then gets none
    // rather than a note with empty fields.
    if (!data.isObject())
        return std::nullopt;
    return ObjectNote::fromJson(data.toObject());
}

} // namespace

ObjectNotesApi::ObjectNotesApi(HttpClient& client) : m_client(client) {}

QFuture<QList<ObjectNote>> ObjectNotesApi::fetchObjectNotes(const MonitoredObject& object)
{
    // The path is worked out before the request is sent and the lambda captures nothing, so the
    // object need not outlive this call.
    return sendAndRead(
        m_client, HttpRequest::get(deviceNotesPath(object)), [](const HttpResponse& response) {
            // Has to come before the reading, or an answer that reports a failure could pass for
            // an object without notes.
            checkResponseEnvelope(response, ObjectNotesTexts::loadFailed());
            QList<ObjectNote> notes;
            for (const QJsonObject& element : json::objects(response.json().toObject(), "data"))
                notes.append(ObjectNote::fromJson(element));
            return notes;
        });
}

QFuture<std::optional<ObjectNote>>
ObjectNotesApi::createObjectNote(const MonitoredObject& object, const QString& text,
                                 const std::optional<QDateTime>& expiresAt, bool autoDelete,
                                 int expiresAtMicroseconds)
{
    return sendAndRead(m_client,
                       withNoteBody(HttpRequest::post(deviceNotesPath(object)), text, expiresAt,
                                    autoDelete, expiresAtMicroseconds),
                       [](const HttpResponse& response) {
                           return readSavedNote(response, ObjectNotesTexts::addFailed());
                       });
}

QFuture<std::optional<ObjectNote>>
ObjectNotesApi::updateObjectNote(const MonitoredObject& object, const QString& noteId,
                                 const QString& text, const std::optional<QDateTime>& expiresAt,
                                 bool autoDelete, int expiresAtMicroseconds)
{
    // The microseconds travel beside expiresAt because a QDateTime cannot hold them; passing on
    // those of an unchanged end sends the same instant back.
    return sendAndRead(m_client,
                       withNoteBody(HttpRequest::put(noteInPath(object, noteId)), text, expiresAt,
                                    autoDelete, expiresAtMicroseconds),
                       [](const HttpResponse& response) {
                           return readSavedNote(response, ObjectNotesTexts::updateFailed());
                       });
}

QFuture<void> ObjectNotesApi::deleteObjectNote(const MonitoredObject& object, const QString& noteId)
{
    return sendAndRead(m_client, HttpRequest::del(noteInPath(object, noteId)),
                       [](const HttpResponse& response) {
                           // There is nothing to read from the answer, so the future tells only
                           // success or failure.
                           checkResponseEnvelope(response, ObjectNotesTexts::deleteFailed());
                       });
}

} // namespace zt
