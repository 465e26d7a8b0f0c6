#pragma once

#include "areas/relay/model/CidCodeRule.h"
#include "areas/relay/translation/CidSuggestion.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

class CodeLabels;
class RelayController;

// What one row of the event code rules panel shows of one event code for one receiver, as the
// engine has it now.
struct EventCodeRuleRowData
{
    QString code;
    QString label;
    // How often routing has counted the code; 0 when never.
    int seenCount = 0;
    // Only while the code has no rule.
    std::optional<CidSuggestion> suggestion;
    std::optional<CidCodeRule> effectiveRule;
    bool changed = false;

    // A rule that exists and forwards.
    bool isForwarded() const { return effectiveRule && effectiveRule->enabled; }

    ZT_VALUE(EventCodeRuleRowData, code, label, seenCount, suggestion, effectiveRule, changed);
};

EventCodeRuleRowData eventCodeRuleRowFor(const RelayController& relay, const QString& receiverId,
                                         const CodeLabels& labels, const QString& code);

} // namespace zt
