#include "areas/monitoring/MonitoringPrefs.h"

#include "base/TextForm.h"

#include <QtCore/QHashFunctions>

namespace zt {

QString MonitoringPrefs::toString() const
{
    return TextForm("MonitoringPrefs")
        .field("vestaDesktopHandling", vestaDesktopHandling)
        .field("sound", sound)
        .field("customSounds", customSounds)
        .str();
}

size_t qHash(const MonitoringPrefs& prefs, size_t seed)
{
    return qHashMulti(seed, prefs.vestaDesktopHandling, prefs.sound, prefs.customSounds);
}

} // namespace zt
