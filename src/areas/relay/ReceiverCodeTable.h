#pragma once

#include "areas/relay/CidCodeRule.h"
#include "base/ValueType.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One receiver's Contact ID rules over the built-in ones.
struct ReceiverCodeTable
{
    // By upper-case key: a back-end event code (ALARM_FIRE) or a Contact ID key (E130).
    QMap<QString, CidCodeRule> overrides;
    // For events whose code has no rule of its own; none refuses them.
    std::optional<CidCodeRule> fallback;

    // What a receiver without a table of its own uses.
    static const ReceiverCodeTable& empty();

    // A "cid" key that the overrides or the built-in CID rules know decides alone, so that a
    // disabled R401 stays off even for an event code that has a rule. Otherwise the event code
    // decides. None: not forwarded.
    std::optional<CidCodeRule> ruleFor(const std::optional<QString>& cidKey,
                                       const std::optional<QString>& eventCode) const;
    // The screens ask this to tell whether a code has a rule. A set fallback answers whatever
    // its own enabled flag says: it is the operator's catch-all.
    std::optional<CidCodeRule> ruleForEventCode(const std::optional<QString>& eventCode) const;

    ZT_VALUE(ReceiverCodeTable, overrides, fallback);
};

} // namespace zt
