#include "areas/relay/TranslationResult.h"

#include "base/TextForm.h"

namespace zt {

QString TranslationResult::toString() const
{
    return TextForm("TranslationResult")
        .field("event", event)
        .field("refusal", refusal)
        .field("refusalText", refusalText)
        .field("sourceCode", sourceCode)
        .field("matchedKey", matchedKey)
        .str();
}

} // namespace zt
