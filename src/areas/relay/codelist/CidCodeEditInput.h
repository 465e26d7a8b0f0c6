#pragma once

#include "areas/relay/model/CidCodeRule.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What the dialog of one code's Contact ID rule opens with, in its three uses: a custom code
// typed in (no key, no rule, the event-code field shown), a listed code (its key and effective
// rule), and the receiver's fallback (the key "FALLBACK", its rule and a title of its own).
struct CidCodeEditInput
{
    std::optional<QString> eventKey = std::nullopt;
    std::optional<CidCodeRule> initialRule = std::nullopt;
    bool eventCodeFieldShown = false;
    std::optional<QString> title = std::nullopt;

    // The dialog's title, first found wins: the title given, the event key's event type label,
    // the event key itself, "Custom event code".
    QString dialogTitle() const;

    ZT_VALUE(CidCodeEditInput, eventKey, initialRule, eventCodeFieldShown, title);
};

// What "Save" answers: the event code as stored (trimmed, upper case) and its rule.
struct CidCodeEditResult
{
    QString eventCode;
    CidCodeRule rule;

    ZT_VALUE(CidCodeEditResult, eventCode, rule);
};

} // namespace zt
