/*
 * Sends the contact requests of a device and reads their answers. Each call of the api builds a
 * path and, for a create or update, a JSON body, then gives sendAndRead the request with the
 * reader that suits the answer: a list, a saved contact or nothing. The readers check the answer
 * before they parse it, because fromJson would make a blank contact out of an empty object. The
 * repository only passes calls on. Both classes hold references, so the client must outlive the
 * api, and the api the repository.
 */
#include "areas/objects/contacts/ObjectContactsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"

#include <utility>

namespace zt {

const Provider<ObjectContactsApi> objectContactsApiProvider{
    "objectContactsApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectContactsApi>(ref.read(httpClientProvider)); }};

const Provider<ObjectContactsRepository> objectContactsRepositoryProvider{
    "objectContactsRepositoryProvider", [](Ref& ref) {
        return std::make_shared<ObjectContactsRepository>(ref.read(objectContactsApiProvider));
    }};

namespace object_contacts {

// The id is encoded as one path segment, so a slash inside it cannot add a level to the path. The
// word "contacts" ends the path, which lets contactPath append the contact's id.
QString contactsPath(const QString& deviceId)
{
    return QStringLiteral("noda/") + pathSegment(deviceId) + QStringLiteral("/contacts");
}

QString contactPath(const QString& deviceId, const QString& contactId)
{
    return contactsPath(deviceId) + u'/' + pathSegment(contactId);
}

// Takes the request by value, so the caller's method and path are kept and only the body is filled
// in.
HttpRequest withBody(HttpRequest request, const ObjectContact& contact)
{
    request.body = contact.toJson();
    return request;
}

QList<ObjectContact> readList(const HttpResponse& response)
{
    // Only the status decides here whether the envelope is checked; a 2xx answer goes straight to
    // its data. Without this step a refusal lacking a list in "data" would read as a device with
    // no contacts.
    if (response.status < 200 || response.status > 299)
        checkResponseEnvelope(response, QStringLiteral("Could not load the contacts"));
    QList<ObjectContact> contacts;
    // A record that fromJson refuses throws out of the loop, so the contacts read before it are
    // dropped too and no partial list is returned.
    for (const QJsonObject& record : asMapList(envelopeData(response)))
        contacts.append(ObjectContact::fromJson(record));
    return contacts;
}

ObjectContact readSaved(const HttpResponse& response)
{
    // Must come before the parse: toObject gives an empty object for anything that is not one, and
    // fromJson would accept that as a contact with blank fields.
    checkResponseEnvelope(response, QStringLiteral("Could not save the contact"));
    return ObjectContact::fromJson(envelopeData(response).toObject());
}

void checkDeleted(const HttpResponse& response)
{
    checkResponseEnvelope(response, QStringLiteral("Could not delete the contact"));
}

// A contact the service gave no id names no record: its path would be the list's own, and a
// change or a deletion sent there could reach every contact of the device. It is never sent.
bool namesNoContact(const QString& contactId)
{
    return contactId.isEmpty();
}

// Gives an already failed future of the caller's result type, so a refusal reaches the caller the
// same way as a failed request does, not as an exception at the call.
template <class T> QFuture<T> refusedWithoutId(const HttpRequest& request)
{
    return failedFuture<T>(
        HttpFailure(HttpFailureKind::unknown, QStringLiteral("the contact has no id"), request));
}

} // namespace object_contacts

using namespace object_contacts;

ObjectContactsApi::ObjectContactsApi(HttpClient& client) : m_client(client) {}

QFuture<QList<ObjectContact>> ObjectContactsApi::fetchObjectContacts(const QString& deviceId)
{
    return sendAndRead(m_client, HttpRequest::get(contactsPath(deviceId)), &readList);
}

QFuture<ObjectContact> ObjectContactsApi::createObjectContact(const QString& deviceId,
                                                              const ObjectContact& contact)
{
    return sendAndRead(m_client, withBody(HttpRequest::post(contactsPath(deviceId)), contact),
                       &readSaved);
}

QFuture<ObjectContact> ObjectContactsApi::updateObjectContact(const QString& deviceId,
                                                              const QString& contactId,
                                                              const ObjectContact& contact)
{
    // Built before the id is tested because the failure carries the request it refuses; building
    // it sends nothing.
    const HttpRequest request =
        withBody(HttpRequest::put(contactPath(deviceId, contactId)), contact);
    if (namesNoContact(contactId))
        return refusedWithoutId<ObjectContact>(request);
    return sendAndRead(m_client, request, &readSaved);
}

QFuture<void> ObjectContactsApi::deleteObjectContact(const QString& deviceId,
                                                     const QString& contactId)
{
    const HttpRequest request = HttpRequest::del(contactPath(deviceId, contactId));
    // With an empty id the path would end in "contacts/", so the call has to return before
    // sendAndRead.
    if (namesNoContact(contactId))
        return refusedWithoutId<void>(request);
    return sendAndRead(m_client, request, &checkDeleted);
}

ObjectContactsRepository::ObjectContactsRepository(ObjectContactsApi& api) : m_api(api) {}

QFuture<QList<ObjectContact>> ObjectContactsRepository::fetchObjectContacts(const QString& deviceId)
{
    return m_api.fetchObjectContacts(deviceId);
}

QFuture<ObjectContact> ObjectContactsRepository::createObjectContact(const QString& deviceId,
                                                                     const ObjectContact& contact)
{
    return m_api.createObjectContact(deviceId, contact);
}

QFuture<ObjectContact> ObjectContactsRepository::updateObjectContact(const QString& deviceId,
                                                                     const QString& contactId,
                                                                     const ObjectContact& contact)
{
    return m_api.updateObjectContact(deviceId, contactId, contact);
}

QFuture<void> ObjectContactsRepository::deleteObjectContact(const QString& deviceId,
                                                            const QString& contactId)
{
    return m_api.deleteObjectContact(deviceId, contactId);
}

} // namespace zt
