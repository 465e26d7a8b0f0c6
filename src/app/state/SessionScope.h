#pragma once

namespace zt {

// Declares a provider (or a family) part of one signed-in session: signing out and switching
// company reset it. Lower ranks are reset first, equal ranks by name, so the order does not
// depend on the order in which the program happens to construct its providers.
struct SessionScope
{
    int resetRank = 0;

    bool operator==(const SessionScope&) const = default;
};

} // namespace zt
