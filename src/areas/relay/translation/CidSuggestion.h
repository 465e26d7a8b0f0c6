#pragma once

#include "areas/relay/model/CidCodeRule.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// A rule proposed for an event code that has none, with why, for the operator to read before
// taking it. The rule is always enabled.
struct CidSuggestion
{
    CidCodeRule rule;
    // In the UI language of the moment the suggestion was made.
    QString reason;

    ZT_VALUE(CidSuggestion, rule, reason);
};

} // namespace zt
