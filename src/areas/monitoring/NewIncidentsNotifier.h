#pragma once

#include "app/state/Notifier.h"
#include "app/state/Provider.h"

namespace zt {

// Whether new incidents wait: the incident queue's count reduced to the one fact the shell
// needs for the alarm accent. It follows the queue's count, rebuilt with every change of it.
class NewIncidentsNotifier : public Notifier<bool>
{
protected:
    bool build() override;
};

extern const NotifierProvider<NewIncidentsNotifier> newIncidentsWaitingProvider;

} // namespace zt
