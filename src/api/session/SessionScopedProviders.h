#pragma once

#include "app/state/Provider.h"

#include <vector>

namespace zt {

// One entry of what a sign-out or a company switch resets: a provider, or a whole family.
struct SessionScoped
{
    const ProviderBase* provider = nullptr;
    const FamilyBase* family = nullptr;
};

// The session-scoped providers in the order they are invalidated on sign-out. The console's
// root puts the full list of every area here; each area's own tests put what they need.
using SessionScopedList = std::vector<SessionScoped>;
extern const Provider<SessionScopedList> sessionScopedProvidersProvider;

void invalidateSessionProviders(ProviderScope& scope, const SessionScopedList& list);

} // namespace zt
