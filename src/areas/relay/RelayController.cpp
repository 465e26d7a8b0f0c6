#include "areas/relay/RelayController.h"

namespace zt {

const NotifierProvider<RelayController> relayControllerProvider{"relayControllerProvider"};

void RelayController::onConfigChanged(const std::optional<QString>& machineId)
{
    if (machineId && state().machineId && *machineId != *state().machineId)
        return;
    loadServerConfig();
}

void RelayController::routeEvent(const QJsonObject& payload)
{
    // No receiver is configured until the engine reads its configuration.
    Q_UNUSED(payload);
}

void RelayController::loadServerConfig()
{
    // The engine has no receivers of its own yet, so there is nothing to reload.
}

} // namespace zt
