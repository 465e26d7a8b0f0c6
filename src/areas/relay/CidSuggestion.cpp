/*
 * Builds a suggestion's text form by handing the whole value to TextForm.
 */
#include "areas/relay/CidSuggestion.h"

#include "base/TextForm.h"

namespace zt {

QString CidSuggestion::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
