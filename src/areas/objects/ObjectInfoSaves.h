#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace zt {

class ObjectsListNotifier;
class ObjectsRepository;

// The two saves of an object's information, each through runHubActionAndRefresh with the
// object card's busy flag and the objects list's reloadSelectedHub. True only when the service
// took the body (2xx, envelope code absent or 0) and the list reloaded.
//
// PUT "noda/" + techId + "/info": the information form of a device object.
QFuture<bool> saveDeviceObjectInfo(ObjectsRepository& repository, ObjectsListNotifier& list,
                                   const std::function<void(bool)>& setBusy, const QString& techId,
                                   const QJsonObject& body);
// POST "hub/" + techId + "/object/edit" with the caller's body (JSON text, in the order the
// caller wrote it): hub and virtual objects.
QFuture<bool> saveHubObjectInfo(ObjectsRepository& repository, ObjectsListNotifier& list,
                                const std::function<void(bool)>& setBusy, const QString& techId,
                                const QByteArray& body);

} // namespace zt
