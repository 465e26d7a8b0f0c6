#pragma once

#include "app/state/Provider.h"
#include "areas/monitoring/SleepingObjectsState.h"

#include <QtCore/QFuture>

#include <memory>

namespace zt {

class RepeatingTimer;

// The objects in sleep mode, the first page of the unified list's "SLEEP" filter. It loads
// right after it is built and again, quietly, every ten seconds for as long as it lives and a
// session is signed in, shown or not; a load never overlaps another, and one asked for while
// another runs is dropped, not queued. Its operations never fail towards the caller.
class SleepingObjectsNotifier : public Notifier<SleepingObjectsState>
{
public:
    static constexpr int refreshIntervalMs = 10'000;

    ~SleepingObjectsNotifier() override;

    // A visible load shows the loading state and, when it fails, the load error; a quiet one
    // changes nothing visible when it fails.
    QFuture<void> loadSleepingObjects(bool quiet = false);
    QFuture<void> reloadSleepingObjectsQuietly() { return loadSleepingObjects(true); }
    // Ends the sleep on the object's device (its techId, else its own id). Once the service has
    // taken it, the object leaves the list, and the selection with it, the list loads again
    // quietly and the answer is true; a refusal answers false and changes nothing.
    QFuture<bool> wakeUpObject(const MonitoredObject& object);
    void select(const MonitoredObject& object);

protected:
    SleepingObjectsState build() override;

private:
    // The timer runs, and the first load goes out, only while someone is signed in.
    void followSession(bool signedIn);

    bool m_busy = false;
    std::unique_ptr<RepeatingTimer> m_refresh;
};

// Root-scoped for the session: a sign-out and a company switch end it, timer and all.
extern const NotifierProvider<SleepingObjectsNotifier> sleepingObjectsProvider;

} // namespace zt
