#pragma once

#include "areas/relay/model/CidCodeRule.h"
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

    // The override for the code as written, else its built-in rule; disabled rules count, the
    // fallback does not. None: the code has no rule here.
    std::optional<CidCodeRule> effectiveRuleFor(const QString& eventCode) const;
    // The code has an override that is not simply its built-in rule.
    bool isCodeRuleChanged(const QString& eventCode) const;

    // Copies with one change. A rule equal to the code's built-in rule leaves no override, so
    // that setting a rule back leaves nothing behind that would hide a later built-in change.
    ReceiverCodeTable withOverride(const QString& eventCode, const CidCodeRule& rule) const;
    ReceiverCodeTable withoutOverride(const QString& eventCode) const;
    ReceiverCodeTable withFallback(const std::optional<CidCodeRule>& rule) const;

    ZT_VALUE(ReceiverCodeTable, overrides, fallback);
};

} // namespace zt
