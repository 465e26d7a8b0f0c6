/*
 * Builds the text form of the queue totals through TextForm.
 */
#include "areas/monitoring/IncidentCounts.h"

#include "base/TextForm.h"

namespace zt {

QString IncidentCounts::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
