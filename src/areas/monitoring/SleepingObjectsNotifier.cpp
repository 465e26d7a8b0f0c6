/*
 * Keeps the sleeping-object list in step with the service while a session exists. The build only
 * wires things up and returns the default, loading state; the first load follows through the event
 * loop. That load, the timer's ticks and the reload after a wake-up all pass through
 * loadSleepingObjects, where m_busy admits one at a time. Each change is made on a copy of state()
 * and handed back through setState, and answers read the state afresh on arrival, so a selection
 * made while a request ran is kept.
 */
#include "areas/monitoring/SleepingObjectsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/session/AuthNotifier.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/monitoring/texts/SleepModeTexts.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsRepository.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<SleepingObjectsNotifier> sleepingObjectsProvider{"sleepingObjectsProvider",
                                                                        SessionScope{170}};

namespace {

void logSleepFailure(const QString& what)
{
    appLogger().warning(what + QStringLiteral(": ") + errorTextForm(std::current_exception()));
}

} // namespace

SleepingObjectsNotifier::~SleepingObjectsNotifier()
{
    // Null when build() never ran, since the timer is made there.
    if (m_refresh)
        m_refresh->stop();
}

SleepingObjectsState SleepingObjectsNotifier::build()
{
    // Made before the session is followed, because followSession uses the timer without a null
    // check.
    m_refresh = ref().read(timeSourceProvider).makeRepeating();
    // The sign-out resets this list after the session has ended, and whatever still watches it
    // has it built again at once: without a session it waits, its timer stopped, rather than
    // ask the service for a list that nobody may see.
    ref().keep(ref().scope().listen(authProvider, [this](const AuthState&, const AuthState& next) {
        followSession(next.session.has_value());
    }));
    ref().onDispose([this] { m_refresh->stop(); });
    // The session as it stands now; the listener above covers the changes that come later.
    followSession(ref().read(authProvider).session.has_value());
    return {};
}

void SleepingObjectsNotifier::followSession(bool signedIn)
{
    if (!signedIn) {
        m_refresh->stop();
        return;
    }
    // A change of AuthState that keeps the session lands here too; it must neither restart the
    // interval nor queue another first load.
    if (m_refresh->isActive())
        return;
    m_refresh->start(refreshIntervalMs, [this] {
        if (!isDisposed())
            reloadSleepingObjectsQuietly();
    });
    // Right after the build, once whoever read the provider has its first state.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call is queued, so the notifier may have been disposed of between the build and
            // this moment.
            if (!isDisposed())
                loadSleepingObjects();
        },
        Qt::QueuedConnection);
}

QFuture<void> SleepingObjectsNotifier::loadSleepingObjects(bool quiet)
{
    // The caller gets a finished future, which tells nothing about the load still running.
    if (m_busy)
        return readyFuture();
    m_busy = true;
    if (!quiet) {
        SleepingObjectsState next = state();
        next.loading = true;
        next.error.reset();
        setState(std::move(next));
    }
    const QFuture<ObjectListPage> page = requestOf<ObjectListPage>([this] {
        return ref()
            .read(objectsRepositoryProvider)
            .fetchSleepingObjectsPage(SleepModeTexts::loadFailed());
    });
    return whileInUse<ObjectListPage>(this, page, [this, quiet](QFuture<ObjectListPage>& done) {
        // Cleared before the result is looked at, so that a failure frees the way as well; left
        // set, it would drop every later load.
        m_busy = false;
        SleepingObjectsState next = state();
        next.loading = false;
        try {
            const ObjectListPage loaded = done.result();
            next.items = loaded.items;
            // The service's own total is preferred, as the page may hold fewer: 20 items with a
            // "SLEEP" count of 57 give 57, and without that count 20.
            next.count = loaded.counts.value(QStringLiteral("SLEEP"), int(loaded.items.size()));
            // Holds for a quiet load too, so a tick that succeeds removes the error an earlier
            // visible load left.
            next.error.reset();
            // Looks the old id up among the new items; an object that is gone takes its selection
            // along, so it does not come back selected if it falls asleep again.
            if (!next.selected())
                next.selectedId.reset();
        } catch (...) {
            logSleepFailure(QStringLiteral("The objects in sleep mode did not load"));
            // A quiet load that fails leaves what shows as it was; the next tick tries again.
            if (!quiet)
                next.error = SleepModeTexts::loadFailed();
        }
        setState(std::move(next));
    });
}

QFuture<bool> SleepingObjectsNotifier::wakeUpObject(const MonitoredObject& object)
{
    const QString device = object.techId.isEmpty() ? object.id : object.techId;
    QFuture<void> sent = requestOf<void>([this, &device] {
        return cancelDeviceSleep(ref().read(deviceApiClientsProvider), device);
    });
    QPointer<SleepingObjectsNotifier> alive(this);
    return valueOr(sent.then([alive, id = object.id](QFuture<void> done) -> QFuture<bool> {
                           try {
                               // The future is already finished here, so this does not block; it
                               // rethrows a refusal into the catch below.
                               done.waitForFinished();
                           } catch (...) {
                               logSleepFailure(QStringLiteral("The object did not wake"));
                               return readyFuture(false);
                           }
                           // The service has already accepted the wake-up, so the answer stays
                           // true even though no list is left to update.
                           if (!alive || alive->isDisposed())
                               return readyFuture(true);
                           SleepingObjectsState next = alive->state();
                           // Removed by the object's own id, not by the techId the command may
                           // have been sent with.
                           next.items.removeIf(
                               [&id](const MonitoredObject& item) { return item.id == id; });
                           next.count = int(next.items.size());
                           if (next.selectedId == id)
                               next.selectedId.reset();
                           alive->setState(std::move(next));
                           return alive->reloadSleepingObjectsQuietly().then(
                               [](QFuture<void>) { return true; });
                       })
                       .unwrap(),
                   [] { return false; });
}

void SleepingObjectsNotifier::select(const MonitoredObject& object)
{
    SleepingObjectsState next = state();
    next.selectedId = object.id;
    setState(std::move(next));
}

} // namespace zt
