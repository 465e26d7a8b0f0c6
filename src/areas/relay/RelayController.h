#pragma once

#include "app/state/Provider.h"
#include "areas/relay/RelayState.h"

#include <QtCore/QJsonObject>

#include <optional>

namespace zt {

// The forwarding engine: hands the service's journal entries to the external receivers. Nothing
// of it runs before its provider is first read.
class RelayController : public Notifier<RelayState>
{
public:
    // The service says the forwarding configuration changed, for one workstation (machineId)
    // or for all (none). A change for another workstation is none of ours.
    virtual void onConfigChanged(const std::optional<QString>& machineId);
    // One journal entry to every receiver; with no receivers it is dropped.
    virtual void routeEvent(const QJsonObject& payload);

protected:
    RelayState build() override { return {}; }
    virtual void loadServerConfig();
};

extern const NotifierProvider<RelayController> relayControllerProvider;

} // namespace zt
