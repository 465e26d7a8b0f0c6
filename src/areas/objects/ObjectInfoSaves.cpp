/*
 * Sends the edited information of an object and then loads the selected object again. The two
 * kinds of save differ only in the repository call, so each wraps its call in a lambda and hands
 * it to one shared helper, which leaves the order of steps to runHubActionAndRefresh.
 */
#include "areas/objects/ObjectInfoSaves.h"

#include "areas/objects/HubActionRefresh.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"

namespace zt {

namespace {

QFuture<bool> saveAndReselect(ObjectsRepository& repository, ObjectsListNotifier& list,
                              const std::function<void(bool)>& setBusy,
                              const std::function<QFuture<void>(ObjectsRepository&)>& send)
{
    // send is copied into the lambda, but repository and list are held by reference and must live
    // until the steps have run.
    return runHubActionAndRefresh(
        setBusy, [&repository, send] { return send(repository); },
        [&list] { return list.reloadSelectedHub(); });
}

} // namespace

QFuture<bool> saveDeviceObjectInfo(ObjectsRepository& repository, ObjectsListNotifier& list,
                                   const std::function<void(bool)>& setBusy, const QString& techId,
                                   const QJsonObject& body)
{
    return saveAndReselect(repository, list, setBusy,
                           [techId, body](ObjectsRepository& repository) {
                               // techId and body are captured by value, so the call does not
                               // depend on how long the caller's arguments live.
                               return repository.updateDeviceInfo(techId, body);
                           });
}

QFuture<bool> saveHubObjectInfo(ObjectsRepository& repository, ObjectsListNotifier& list,
                                const std::function<void(bool)>& setBusy, const QString& techId,
                                const QByteArray& body)
{
    return saveAndReselect(repository, list, setBusy,
                           [techId, body](ObjectsRepository& repository) {
                               return repository.editHubObject(techId, body);
                           });
}

} // namespace zt
