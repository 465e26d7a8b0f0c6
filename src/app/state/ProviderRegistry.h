#pragma once

#include "app/state/SessionScope.h"

#include <vector>

namespace zt {

class FamilyBase;
class ProviderBase;
class ProviderScope;

// Every provider and family of the program: each joins when it is made and leaves when it goes.
class ProviderRegistry
{
public:
    // A provider, or a whole family: a family's members are made on demand and go with it.
    struct Entry
    {
        const ProviderBase* provider = nullptr;
        const FamilyBase* family = nullptr;

        const char* name() const;
        bool isSessionScoped() const;
        bool isResetBy(SessionChange change) const;
        int resetRank() const;
        bool operator==(const Entry&) const = default;
    };

    static std::vector<Entry> all();
    // The entries that the change resets, in the order they are reset.
    static std::vector<Entry> resetBy(SessionChange change);

private:
    friend class ProviderBase;
    friend class FamilyBase;
    static void add(Entry entry);
    static void remove(const void* identity);
};

// What signing out or switching company does: every provider and family of the scope that the
// change ends is reset, in reset order, and rebuilds from its first state when next read.
void resetSessionProviders(ProviderScope& scope, SessionChange change);

} // namespace zt
