#pragma once

#include "app/state/Provider.h"
#include "areas/objects/facilities/MyFacility.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class HttpClient;

// The calls of a personal account on the main client.
class PersonalAccountApi
{
public:
    explicit PersonalAccountApi(HttpClient& client);

    // GET "noda/mine": the account's facilities as parseMyFacilities reads a "data" object; any
    // other "data" is no facility. A refusal fails with PersonalAccountException, no answer or
    // 500 and more with the client's HttpFailure.
    QFuture<QList<MyFacility>> fetchMyFacilities();

private:
    HttpClient& m_client;
};

// Where the screens and notifiers of a personal account get its data; it forwards to
// PersonalAccountApi.
class PersonalAccountRepository
{
public:
    explicit PersonalAccountRepository(PersonalAccountApi& api);

    QFuture<QList<MyFacility>> fetchMyFacilities();

private:
    PersonalAccountApi& m_api;
};

extern const Provider<PersonalAccountApi> personalAccountApiProvider;
extern const Provider<PersonalAccountRepository> personalAccountRepositoryProvider;

// The repository as a notifier's build reads it.
PersonalAccountRepository& readPersonalAccountRepository(Ref& ref);

} // namespace zt
