#pragma once

#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/translation/TranslationRefusal.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// An event for one receiver, or the reason it gets none.
struct TranslationResult
{
    std::optional<CmsEvent> event;
    // Present exactly when event is not.
    std::optional<TranslationRefusal> refusal;
    // The refusal's text in the language of the moment it was made; the feed keeps it so.
    std::optional<QString> refusalText;
    // The payload's upper-case event code; refusals only, for the feed's code column.
    std::optional<QString> sourceCode;
    // The upper-case "cid" key, else the upper-case event code: what the code rules matched on.
    std::optional<QString> matchedKey;

    ZT_VALUE(TranslationResult, event, refusal, refusalText, sourceCode, matchedKey);
};

} // namespace zt
