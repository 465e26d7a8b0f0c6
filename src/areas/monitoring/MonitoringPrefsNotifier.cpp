#include "areas/monitoring/MonitoringPrefsNotifier.h"

#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/monitoring/MonitoringKeys.h"

namespace zt {

const NotifierProvider<MonitoringPrefsNotifier> monitoringPrefsProvider{"monitoringPrefsProvider"};

MonitoringPrefs MonitoringPrefsNotifier::build()
{
    const PreferenceStore& store = ref().read(preferenceStoreProvider);
    MonitoringPrefs prefs;
    prefs.vestaDesktopHandling = store.getBool(prefkeys::vestaDesktop).value_or(true);
    prefs.sound = store.getString(prefkeys::sound).value_or(prefs.sound);
    prefs.customSounds = store.getStringList(prefkeys::customSounds).value_or(QStringList{});
    return prefs;
}

void MonitoringPrefsNotifier::setVestaDesktop(bool enabled)
{
    MonitoringPrefs next = state();
    next.vestaDesktopHandling = enabled;
    setState(next);
    ref().read(preferenceStoreProvider).setBool(prefkeys::vestaDesktop, enabled);
}

} // namespace zt
