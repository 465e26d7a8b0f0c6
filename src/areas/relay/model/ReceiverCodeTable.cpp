/*
 * Resolves which Contact ID rule a receiver applies to an event. The Contact ID key is tried
 * first, then the event code, then the fallback; at each of the first two steps the receiver's
 * overrides hide the built-in rules. The with... methods leave the table alone and return a
 * changed copy.
 */
#include "areas/relay/model/ReceiverCodeTable.h"

#include "areas/relay/translation/BuiltInCidTables.h"
#include "base/TextForm.h"

namespace zt {

namespace {

std::optional<CidCodeRule> lookUp(const QMap<QString, CidCodeRule>& overrides,
                                  const QHash<QString, CidCodeRule>& builtIn, const QString& key)
{
    // An override wins even when disabled; lookUp reports it as found, and the caller decides what
    // disabled means.
    if (auto it = overrides.constFind(key); it != overrides.constEnd())
        return *it;
    if (auto it = builtIn.constFind(key); it != builtIn.constEnd())
        return *it;
    return std::nullopt;
}

std::optional<CidCodeRule> ifEnabled(const CidCodeRule& rule)
{
    return rule.enabled ? std::optional(rule) : std::nullopt;
}

} // namespace

const ReceiverCodeTable& ReceiverCodeTable::empty()
{
    // One shared table, built on the first call and valid for the rest of the program, so
    // returning a reference is fine.
    static const ReceiverCodeTable table;
    return table;
}

std::optional<CidCodeRule> ReceiverCodeTable::ruleFor(const std::optional<QString>& cidKey,
                                                      const std::optional<QString>& eventCode) const
{
    const QString key = cidKey.value_or(QString()).toUpper();
    if (!key.isEmpty()) {
        // A known key ends the search here: if R401 is disabled the result is none, and the event
        // code is not consulted. An unknown key falls through to the event code.
        if (const std::optional<CidCodeRule> rule = lookUp(overrides, builtInCidRules(), key))
            return ifEnabled(*rule);
    }
    return ruleForEventCode(eventCode);
}

std::optional<CidCodeRule>
ReceiverCodeTable::ruleForEventCode(const std::optional<QString>& eventCode) const
{
    const QString code = eventCode.value_or(QString()).toUpper();
    if (code.isEmpty())
        return fallback;
    if (const std::optional<CidCodeRule> rule = lookUp(overrides, builtInEventRules(), code))
        return ifEnabled(*rule);
    // Returned without ifEnabled, unlike a found rule.
    return fallback;
}

std::optional<CidCodeRule> ReceiverCodeTable::effectiveRuleFor(const QString& eventCode) const
{
    // No upper-casing here, unlike ruleForEventCode: the caller passes the code as the overrides
    // are keyed.
    if (auto it = overrides.constFind(eventCode); it != overrides.constEnd())
        return *it;
    return builtInRuleFor(eventCode);
}

bool ReceiverCodeTable::isCodeRuleChanged(const QString& eventCode) const
{
    const auto it = overrides.constFind(eventCode);
    // A code without a built-in rule counts as changed as soon as it has an override.
    return it != overrides.constEnd() && builtInRuleFor(eventCode) != *it;
}

ReceiverCodeTable ReceiverCodeTable::withOverride(const QString& eventCode,
                                                  const CidCodeRule& rule) const
{
    ReceiverCodeTable next = *this;
    // Matching the built-in rule also removes an earlier override. A code without a built-in rule
    // never matches, so its rule is stored.
    if (builtInRuleFor(eventCode) == rule)
        next.overrides.remove(eventCode);
    else
        next.overrides.insert(eventCode, rule);
    return next;
}

ReceiverCodeTable ReceiverCodeTable::withoutOverride(const QString& eventCode) const
{
    ReceiverCodeTable next = *this;
    next.overrides.remove(eventCode);
    return next;
}

ReceiverCodeTable ReceiverCodeTable::withFallback(const std::optional<CidCodeRule>& rule) const
{
    ReceiverCodeTable next = *this;
    next.fallback = rule;
    return next;
}

QString ReceiverCodeTable::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
