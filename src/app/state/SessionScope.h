#pragma once

namespace zt {

// What ends the data of a signed-in session.
enum class SessionChange
{
    signOut,
    companySwitch,
};

// Declares a provider (or a family) part of one signed-in session: signing out and switching
// company reset it, unless it says it outlives one of them (the user's profile survives a
// company switch). Lower ranks are reset first, equal
// ranks by name, so the order does not depend on the order in which the program happens to
// construct its providers.
struct SessionScope
{
    int resetRank = 0;
    bool onSignOut = true;
    bool onCompanySwitch = true;

    bool resetBy(SessionChange change) const
    {
        return change == SessionChange::signOut ? onSignOut : onCompanySwitch;
    }
    static SessionScope signOutOnly(int rank) { return {rank, true, false}; }

    bool operator==(const SessionScope&) const = default;
};

} // namespace zt
