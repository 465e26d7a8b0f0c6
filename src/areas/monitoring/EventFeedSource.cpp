/*
 * Builds the text form of a feed source through TextForm.
 */
#include "areas/monitoring/EventFeedSource.h"

#include "base/TextForm.h"

namespace zt {

QString EventFeedSource::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
