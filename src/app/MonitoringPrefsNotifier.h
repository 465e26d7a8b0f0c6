/*
 * Declares a notifier whose state is a MonitoringPrefs value, with a setter for one on/off
 * preference.
 */
#pragma once

#include "app/MonitoringPrefs.h"
#include "app/state/Provider.h"

namespace zt {

class MonitoringPrefsNotifier : public Notifier<MonitoringPrefs>
{
public:
    void setVestaDesktop(bool enabled);

protected:
    MonitoringPrefs build() override;
};

extern const NotifierProvider<MonitoringPrefsNotifier> monitoringPrefsProvider;

} // namespace zt
