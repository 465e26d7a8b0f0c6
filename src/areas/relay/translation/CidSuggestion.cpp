/*
 * Gives a suggestion its text form through the shared TextForm helper.
 */
#include "areas/relay/translation/CidSuggestion.h"

#include "base/TextForm.h"

namespace zt {

QString CidSuggestion::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
