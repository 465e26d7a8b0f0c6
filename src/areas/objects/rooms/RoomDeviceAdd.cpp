/*
 * Posts a new device into a room and then reloads the selected hub, as the two steps of one
 * runHubActionAndRefresh call.
 */
#include "areas/objects/rooms/RoomDeviceAdd.h"

#include "areas/objects/HubActionRefresh.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/rooms/RoomsApi.h"

namespace zt {

QFuture<bool> addDeviceToRoom(RoomsApi& api, ObjectsListNotifier& list,
                              const std::function<void(bool)>& setBusy, const QString& deviceTypeId,
                              const QString& hubId, const QString& name, const QString& roomId)
{
    // The action holds its own copies of the strings, but api and list are references and must
    // live until both steps have run.
    return runHubActionAndRefresh(
        setBusy,
        [&api, deviceTypeId, hubId, name, roomId] {
            return api.postAddDevice(hubId, deviceTypeId, name, roomId);
        },
        [&list] { return list.reloadSelectedHub(); });
}

} // namespace zt
