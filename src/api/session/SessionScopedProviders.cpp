/*
 * Lists the providers whose values belong to one session and invalidates a given list of them
 * within a scope, so that values of the previous session are not reused.
 */
#include "api/session/SessionScopedProviders.h"

#include "api/access/Privileges.h"
#include "api/session/UserProfileNotifier.h"

namespace zt {

const Provider<SessionScopedList> sessionScopedProvidersProvider{
    "sessionScopedProvidersProvider", [](Ref&) {
        return std::make_shared<SessionScopedList>(
            SessionScopedList{{&userProfileProvider, nullptr}, {&privilegesProvider, nullptr}});
    }};

void invalidateSessionProviders(ProviderScope& scope, const SessionScopedList& list)
{
    // Either pointer of an entry may be null and is then skipped; the list above fills only the
    // first.
    for (const SessionScoped& entry : list) {
        if (entry.provider)
            scope.invalidate(*entry.provider);
        if (entry.family)
            scope.invalidateFamily(*entry.family);
    }
}

} // namespace zt
