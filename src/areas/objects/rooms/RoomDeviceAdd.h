#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>

namespace zt {

class ObjectsListNotifier;
class RoomsApi;

// A new device of the type in the hub's room, through runHubActionAndRefresh with the object
// card's busy flag: the device is posted, then the objects list and the selected hub reloaded,
// so that the card shows it. True only when the service took the device and the list reloaded;
// a refusal fails the action, as the object saves do, so nothing reports a device that is not
// there.
QFuture<bool> addDeviceToRoom(RoomsApi& api, ObjectsListNotifier& list,
                              const std::function<void(bool)>& setBusy, const QString& deviceTypeId,
                              const QString& hubId, const QString& name, const QString& roomId);

} // namespace zt
