/*
 * Keeps one list of providers and families and works out which of them a session change resets. An
 * entry holds either a provider or a family, and its methods ask whichever pointer is set.
 * resetSessionProviders() takes the sorted matches from resetBy() and invalidates them one after
 * another in the given scope; the values themselves live in that scope, not here.
 */
#include "app/state/ProviderRegistry.h"

#include "app/state/ProviderScope.h"

#include <algorithm>
#include <cstring>

namespace zt {

namespace {
// Made on first use: providers are static objects of many translation units, constructed in
// no particular order, and the first of them must find the list already there.
std::vector<ProviderRegistry::Entry>& entries()
{
    static std::vector<ProviderRegistry::Entry> list;
    return list;
}
} // namespace

const char* ProviderRegistry::Entry::name() const
{
    return provider ? provider->name() : family->name();
}

bool ProviderRegistry::Entry::isSessionScoped() const
{
    return (provider ? provider->session() : family->session()).has_value();
}

bool ProviderRegistry::Entry::isResetBy(SessionChange change) const
{
    const auto& session = provider ? provider->session() : family->session();
    return session && session->resetBy(change);
}

int ProviderRegistry::Entry::resetRank() const
{
    const auto& session = provider ? provider->session() : family->session();
    // An entry without a session fails isResetBy(), so this 0 does not reach the sort in
    // resetBy().
    return session ? session->resetRank : 0;
}

std::vector<ProviderRegistry::Entry> ProviderRegistry::all()
{
    return entries();
}

std::vector<ProviderRegistry::Entry> ProviderRegistry::resetBy(SessionChange change)
{
    std::vector<ProviderRegistry::Entry> out;
    for (const ProviderRegistry::Entry& entry : entries()) {
        if (entry.isResetBy(change))
            out.push_back(entry);
    }
    // Rank decides first, then the name: (2, "a"), (1, "c"), (1, "b") come out as b, c, a.
    std::sort(out.begin(), out.end(),
              [](const ProviderRegistry::Entry& a, const ProviderRegistry::Entry& b) {
                  if (a.resetRank() != b.resetRank())
                      return a.resetRank() < b.resetRank();
                  return std::strcmp(a.name(), b.name()) < 0;
              });
    return out;
}

void ProviderRegistry::add(Entry entry)
{
    entries().push_back(entry);
}

void ProviderRegistry::remove(const void* identity)
{
    auto& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [identity](const ProviderRegistry::Entry& entry) {
                                  // The unset pointer of an entry is null, so an address matches
                                  // only the entry made for it.
                                  return entry.provider == identity || entry.family == identity;
                              }),
               list.end());
}

void resetSessionProviders(ProviderScope& scope, SessionChange change)
{
    // resetBy() returns a copy, so an entry added while a provider rebuilds does not disturb the
    // loop.
    for (const ProviderRegistry::Entry& entry : ProviderRegistry::resetBy(change)) {
        if (entry.provider)
            scope.invalidate(*entry.provider);
        else
            scope.invalidateFamily(*entry.family);
    }
}

} // namespace zt
