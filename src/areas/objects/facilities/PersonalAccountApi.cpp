/*
 * Fetches the account's facilities and wires up the objects that do it. A caller asks the
 * repository, which forwards to the API object, which sends the request and has the answer
 * unwrapped and parsed. The providers follow the same chain, each reading the one below it.
 */
#include "areas/objects/facilities/PersonalAccountApi.h"

#include "api/ApiClients.h"
#include "api/http/SendAndRead.h"
#include "areas/objects/facilities/MyFacilitiesJson.h"
#include "areas/objects/facilities/PersonalAccountResponse.h"
#include "areas/objects/texts/FacilityTexts.h"

namespace zt {

const Provider<PersonalAccountApi> personalAccountApiProvider{
    "personalAccountApiProvider",
    [](Ref& ref) { return std::make_shared<PersonalAccountApi>(ref.read(httpClientProvider)); }};

const Provider<PersonalAccountRepository> personalAccountRepositoryProvider{
    "personalAccountRepositoryProvider", [](Ref& ref) {
        return std::make_shared<PersonalAccountRepository>(ref.read(personalAccountApiProvider));
    }};

PersonalAccountRepository& readPersonalAccountRepository(Ref& ref)
{
    return ref.read(personalAccountRepositoryProvider);
}

// Only a reference is held, so the client must outlive this object; the same goes for the
// repository and its API object.
PersonalAccountApi::PersonalAccountApi(HttpClient& client) : m_client(client) {}

QFuture<QList<MyFacility>> PersonalAccountApi::fetchMyFacilities()
{
    return sendAndRead(
        m_client, HttpRequest::get(QStringLiteral("noda/mine")), [](const HttpResponse& response) {
            // Throws for a refusal or a body that is not JSON, so the line after it sees only the
            // "data" of a successful answer.
            const QJsonValue data =
                unwrapPersonalAccountResponse(response, FacilityTexts::loadFailed());
            // Missing, null or list "data" ends as an empty list, which the caller cannot tell
            // from an account without facilities.
            return data.isObject() ? parseMyFacilities(data.toObject()) : QList<MyFacility>();
        });
}

PersonalAccountRepository::PersonalAccountRepository(PersonalAccountApi& api) : m_api(api) {}

QFuture<QList<MyFacility>> PersonalAccountRepository::fetchMyFacilities()
{
    return m_api.fetchMyFacilities();
}

} // namespace zt
