/*
 * Wires up the account layer: the secret store goes into the token storage, and the main HTTP
 * client into the account client that the repository works with. Each builder reads what it
 * depends on through its ref, so asking for the repository is enough to bring the clients into
 * being.
 */
#include "api/session/AccountProviders.h"

#include "api/ApiClients.h"
#include "api/session/KeychainSecretStore.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"

namespace zt {

const Provider<SecretStore> secretStoreProvider{
    "secretStoreProvider",
    [](Ref&) { return std::make_shared<KeychainSecretStore>(QStringLiteral("zorvel-travik")); }};

const Provider<TokenStorage> tokenStorageProvider{"tokenStorageProvider", [](Ref& ref) {
                                                      return std::make_shared<TokenStorage>(
                                                          ref.read(secretStoreProvider),
                                                          &ref.read(preferenceStoreProvider),
                                                          ref.read(timeSourceProvider));
                                                  }};

const Provider<AccountApiClient> accountApiClientProvider{
    "accountApiClientProvider", [](Ref& ref) {
        HttpClient& main = ref.read(httpClientProvider);
        // The options are taken by value: the plain client gets a copy of them as they stand here,
        // and replacing the main client's options later does not reach it.
        return std::make_shared<AccountApiClient>(main, main.options());
    }};

const Provider<AuthRepository> authRepositoryProvider{
    "authRepositoryProvider",
    [](Ref& ref) { return std::make_shared<AuthRepository>(ref.read(accountApiClientProvider)); }};

} // namespace zt
