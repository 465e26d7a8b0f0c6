#pragma once

#include "app/state/Provider.h"
#include "areas/monitoring/MonitoringPrefs.h"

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
