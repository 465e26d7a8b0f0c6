#pragma once

#include "app/state/Provider.h"
#include "areas/objects/contacts/ObjectContact.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// The contact persons of a device of the maker's own line, on the main client. The device and
// contact ids are one encoded path segment each.
class ObjectContactsApi
{
public:
    explicit ObjectContactsApi(HttpClient& client);

    // GET "noda/<device>/contacts": the object items of "data" when it is a list, else none.
    // An answer outside 2xx is a refusal, not an object without contacts: it fails with
    // HttpFailure. A malformed record fails the whole list with JsonShapeFailure.
    QFuture<QList<ObjectContact>> fetchObjectContacts(const QString& deviceId);
    // POST "noda/<device>/contacts" with the contact's body: the stored contact of "data".
    // Only a 2xx answer without a refusing "code" is a save; anything else fails with
    // HttpFailure, so that a refusal is never taken for a contact read from nothing.
    QFuture<ObjectContact> createObjectContact(const QString& deviceId,
                                               const ObjectContact& contact);
    // PUT "noda/<device>/contacts/<contact>", answered as a create. A contact without an id is
    // never sent (its path would be the list's own): it fails with HttpFailure at once.
    QFuture<ObjectContact> updateObjectContact(const QString& deviceId, const QString& contactId,
                                               const ObjectContact& contact);
    // DELETE "noda/<device>/contacts/<contact>": fails unless 2xx without a refusing "code";
    // without an id, at once and without a request.
    QFuture<void> deleteObjectContact(const QString& deviceId, const QString& contactId);

private:
    HttpClient& m_client;
};

// What the screens ask; each call goes to the same call of ObjectContactsApi.
class ObjectContactsRepository
{
public:
    explicit ObjectContactsRepository(ObjectContactsApi& api);

    QFuture<QList<ObjectContact>> fetchObjectContacts(const QString& deviceId);
    QFuture<ObjectContact> createObjectContact(const QString& deviceId,
                                               const ObjectContact& contact);
    QFuture<ObjectContact> updateObjectContact(const QString& deviceId, const QString& contactId,
                                               const ObjectContact& contact);
    QFuture<void> deleteObjectContact(const QString& deviceId, const QString& contactId);

private:
    ObjectContactsApi& m_api;
};

extern const Provider<ObjectContactsApi> objectContactsApiProvider;
extern const Provider<ObjectContactsRepository> objectContactsRepositoryProvider;

} // namespace zt
