/*
 * Gives a translation's outcome, event or refusal, its text form through TextForm.
 */
#include "areas/relay/translation/TranslationResult.h"

#include "base/TextForm.h"

namespace zt {

QString TranslationResult::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
