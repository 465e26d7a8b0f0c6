#pragma once

#include "app/state/Provider.h"
#include "areas/monitoring/MonitoringPrefs.h"

namespace zt {

// The monitoring preferences: each change is published at once and then saved.
class MonitoringPrefsNotifier : public Notifier<MonitoringPrefs>
{
public:
    void setVestaDesktop(bool enabled);
    // The alarm's sound from its next start: a built-in key or an own file's path.
    void selectAlarmSound(const QString& soundKey);
    // Appends the path when it is not listed and fewer than kMaxCustomSounds are; whether it
    // did.
    bool addCustomSound(const QString& path);
    // Takes the path off the list; the alarm that had it as its sound falls back to "sound_1".
    void removeCustomSound(const QString& path);

protected:
    MonitoringPrefs build() override;
};

extern const NotifierProvider<MonitoringPrefsNotifier> monitoringPrefsProvider;

} // namespace zt
