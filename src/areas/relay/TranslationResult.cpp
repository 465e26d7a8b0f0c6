/*
 * Gives a translation result its text form by way of TextForm.
 */
#include "areas/relay/TranslationResult.h"

#include "base/TextForm.h"

namespace zt {

QString TranslationResult::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
