/*
 * Turns one feed line into text by handing it to TextForm.
 */
#include "areas/relay/routing/RelayFeedEntry.h"

#include "base/TextForm.h"

namespace zt {

QString RelayFeedEntry::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
