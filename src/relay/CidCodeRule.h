#pragma once

#include <QtCore/QHash>

namespace zt {

// The Contact ID code one kind of event is sent as.
struct CidCodeRule
{
    int code = 0;
    // The qualifier: R rather than E.
    bool restore = false;
    // A disabled rule keeps events of this kind from being forwarded at all.
    bool enabled = true;

    bool operator==(const CidCodeRule&) const = default;
};

inline size_t qHash(const CidCodeRule& rule, size_t seed = 0)
{
    return qHashMulti(seed, rule.code, rule.restore, rule.enabled);
}

} // namespace zt
