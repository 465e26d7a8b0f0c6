/*
 * Switches an object's monitoring on or off and, for the header's switch, reloads the object
 * afterwards. Both directions run through one helper that keeps the busy flag on during the
 * request and turns a failure into false and a log line. The reload is a second stage with its own
 * error handling, so its failure does not change the answer about the switch.
 */
#include "areas/objects/ObjectMonitoringSwitch.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"

#include <QtCore/QPointer>

namespace zt {

namespace {

QFuture<bool> runMonitoringCall(const std::function<void(bool)>& setBusy,
                                const std::function<QFuture<void>()>& call)
{
    setBusy(true);
    // The continuation takes the future rather than its value, because Qt then runs it after a
    // failure too; otherwise the busy flag would stay on.
    return requestOf<void>(call).then([setBusy](QFuture<void> done) {
        setBusy(false);
        try {
            // Rethrows a failure stored in the future, which leads to the catch below.
            done.waitForFinished();
            return true;
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ The monitoring switch failed: ") +
                                errorTextForm(std::current_exception()));
            return false;
        }
    });
}

} // namespace

QFuture<bool> startObjectMonitoring(ObjectsRepository& repository,
                                    const std::function<void(bool)>& setBusy, const QString& techId)
{
    return runMonitoringCall(
        setBusy, [&repository, techId] { return repository.returnToMonitoring(techId); });
}

QFuture<bool> stopObjectMonitoring(ObjectsRepository& repository,
                                   const std::function<void(bool)>& setBusy, const QString& techId)
{
    return runMonitoringCall(setBusy,
                             [&repository, techId] { return repository.stopMonitoring(techId); });
}

QFuture<bool> switchObjectMonitoring(ObjectsRepository& repository, ObjectsListNotifier& list,
                                     const std::function<void(bool)>& setBusy,
                                     const MonitoredObject& object)
{
    QFuture<bool> switched = object.onMonitoring
                                 ? stopObjectMonitoring(repository, setBusy, object.techId)
                                 : startObjectMonitoring(repository, setBusy, object.techId);
    // The list may be destroyed while the request runs; the guarded pointer is then null and the
    // reload is skipped, with the result still passed on.
    QPointer<ObjectsListNotifier> listed(&list);
    // The continuation returns a future itself, so unwrap() flattens the nested result into one
    // that finishes after the reload.
    return switched
        .then([listed](bool taken) -> QFuture<bool> {
            if (!taken || !listed)
                return readyFuture(taken);
            return requestOf<void>([&] { return listed->reloadSelectedHub(); })
                .then([](QFuture<void> reloaded) {
                    try {
                        reloaded.waitForFinished();
                    } catch (...) {
                        // The switch happened; the list shows it with its next reload.
                        appLogger().warning(QStringLiteral("✗ The object was not reloaded: ") +
                                            errorTextForm(std::current_exception()));
                    }
                    return true;
                });
        })
        .unwrap();
}

} // namespace zt
