#pragma once

#include "api/session/AccountApiClient.h"
#include "api/session/AuthRepository.h"
#include "api/session/SecretStore.h"
#include "api/session/TokenStorage.h"
#include "app/state/Provider.h"

namespace zt {

// The desktop's secret service; tests put a fake in its place.
extern const Provider<SecretStore> secretStoreProvider;
// Must be loaded (TokenStorage::load) before anything reads authProvider.
extern const Provider<TokenStorage> tokenStorageProvider;
extern const Provider<AccountApiClient> accountApiClientProvider;
extern const Provider<AuthRepository> authRepositoryProvider;

} // namespace zt
