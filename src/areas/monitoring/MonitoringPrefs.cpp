/*
 * Gives the preferences their text form by way of TextForm.
 */
#include "areas/monitoring/MonitoringPrefs.h"

#include "base/TextForm.h"

namespace zt {

QString MonitoringPrefs::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
