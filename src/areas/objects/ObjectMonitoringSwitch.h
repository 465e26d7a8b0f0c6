#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>

namespace zt {

class ObjectsListNotifier;
class ObjectsRepository;
struct MonitoredObject;

// A hub's monitoring switched on (POST "hub/" + techId + "/return-monitoring") or off ("/stop/
// monitor") with the card's busy flag on for the call. True only when the service took it:
// a refusal, also one below 500, answers false, so the card never says "Done." for a switch
// that did not happen.
QFuture<bool> startObjectMonitoring(ObjectsRepository& repository,
                                    const std::function<void(bool)>& setBusy,
                                    const QString& techId);
QFuture<bool> stopObjectMonitoring(ObjectsRepository& repository,
                                   const std::function<void(bool)>& setBusy, const QString& techId);

// The header's switch: off while the object is on monitoring, else on; once taken, the objects
// list and the selected object are loaded again, so that the card shows the new state before
// the answer. A failed switch loads nothing.
QFuture<bool> switchObjectMonitoring(ObjectsRepository& repository, ObjectsListNotifier& list,
                                     const std::function<void(bool)>& setBusy,
                                     const MonitoredObject& object);

} // namespace zt
