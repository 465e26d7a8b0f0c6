/*
 * Loads, saves and resets the event settings behind eventPolicyProvider, with the state as the one
 * copy that its readers see. A load and a reset both go through runKinds, which asks for the
 * source kinds and then lets stepKinds work through them one request at a time, sharing a KindRun
 * between the continuations. saveGroup sends one batch instead and patches the state once the
 * service has accepted it. Continuations can outlive the notifier, so they check that it is still
 * there before they touch it.
 */
#include "areas/company/policies/EventPolicyNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/policies/EventPolicyApi.h"
#include "areas/company/texts/EventPolicyTexts.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QTimer>

#include <memory>

namespace zt {

// The session scope is what gives a new session a new notifier, and with it a fresh build and
// load.
const NotifierProvider<EventPolicyNotifier> eventPolicyProvider{"eventPolicyProvider",
                                                                SessionScope{38}};

namespace eventpolicies {

// The service listed no source kinds: a catalogue of its own, not a failed request.
class NoSourceKinds : public std::exception
{
public:
    // A type of its own lets load tell this case from a failed request and show a different text.
    const char* what() const noexcept override { return "no source kinds"; }
};

// What the kinds of one load or reset have brought so far; its requests run one after
// another, never side by side.
struct KindRun
{
    // A guarded pointer: the run does not keep the notifier alive, and sees null once it is
    // destroyed.
    QPointer<EventPolicyNotifier> owner;
    QStringList kinds;
    // Moved on before the request is sent, so during a request it already points past the kind in
    // flight.
    qsizetype next = 0;
    QList<EventPolicyItem> items;
    // Finished once, either by failRun or when the kinds run out; whoever waits on the run hears
    // nothing before that.
    QPromise<QList<EventPolicyItem>> done;
};

// Null once the notifier is destroyed or disposed. It is asked again before every kind, so a run
// stops between two requests instead of using an api whose owner has gone.
EventPolicyApi* apiOf(const QPointer<EventPolicyNotifier>& owner)
{
    if (!owner || owner->isDisposed())
        return nullptr;
    return &owner->api();
}

void failRun(const std::shared_ptr<KindRun>& run, std::exception_ptr failure)
{
    // The exception has to be set before finish, since a finished promise takes no further
    // outcome.
    run->done.setException(failure);
    run->done.finish();
}

// Asks the next kind's catalogue (or resets it) and goes on with the one after.
void stepKinds(const std::shared_ptr<KindRun>& run, bool reset)
{
    // With two kinds, next goes 0, 1, 2, and the third entry delivers the result. A reset appends
    // nothing to items, so its result is an empty list that only signals success.
    if (run->next >= run->kinds.size()) {
        run->done.addResult(run->items);
        run->done.finish();
        return;
    }
    EventPolicyApi* api = apiOf(run->owner);
    if (!api) {
        failRun(run, std::make_exception_ptr(OwnerGone()));
        return;
    }
    // The request lambdas below borrow this local by reference, so they may run only before this
    // function returns; the continuations use run alone.
    const QString kind = run->kinds.at(run->next++);
    if (reset) {
        requestOf<void>([api, &kind] {
            return api->resetSource(kind);
        }).then([run](QFuture<void> done) {
            try {
                // The future is already finished here, so this does not block; it rethrows the
                // request's failure.
                done.waitForFinished();
            } catch (...) {
                failRun(run, std::current_exception());
                return;
            }
            stepKinds(run, true);
        });
        return;
    }
    requestOf<QList<EventPolicyItem>>([api, &kind] {
        return api->fetchCatalog(kind);
    }).then([run](QFuture<QList<EventPolicyItem>> done) {
        try {
            // A failed kind throws here, and failRun then delivers the exception alone: the items
            // of earlier kinds are dropped, never passed on as half a catalogue.
            run->items.append(done.result());
        } catch (...) {
            failRun(run, std::current_exception());
            return;
        }
        stepKinds(run, false);
    });
}

// The kinds asked afresh, then each kind in turn.
QFuture<QList<EventPolicyItem>> runKinds(EventPolicyNotifier* owner, bool reset)
{
    auto run = std::make_shared<KindRun>();
    run->owner = owner;
    run->done.start();
    // Taken before any step, because the paths below can finish the run early and still return
    // this future.
    QFuture<QList<EventPolicyItem>> result = run->done.future();
    EventPolicyApi* api = apiOf(run->owner);
    if (!api) {
        failRun(run, std::make_exception_ptr(OwnerGone()));
        return result;
    }
    requestOf<QStringList>([api] {
        return api->fetchSources();
    }).then([run, reset](QFuture<QStringList> done) {
        try {
            run->kinds = done.result();
        } catch (...) {
            failRun(run, std::current_exception());
            return;
        }
        // An empty list is an error for a load only. For a reset it means there is nothing to do:
        // stepKinds finishes at once and the reset counts as done.
        if (run->kinds.isEmpty() && !reset) {
            failRun(run, std::make_exception_ptr(NoSourceKinds()));
            return;
        }
        stepKinds(run, reset);
    });
    return result;
}

} // namespace eventpolicies

EventPolicyApi& EventPolicyNotifier::api()
{
    return ref().read(eventPolicyApiProvider);
}

EventPolicyState EventPolicyNotifier::build()
{
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one.
    QTimer::singleShot(0, this, [this] {
        // The timer is tied to this object and does not fire after its destruction; the check
        // covers a notifier that is disposed but not yet destroyed.
        if (!isDisposed())
            load();
    });
    // The default state already has loading set, so readers see a load in progress before the
    // timer fires.
    return {};
}

QFuture<void> EventPolicyNotifier::load()
{
    EventPolicyState asking = state();
    asking.loading = true;
    asking.error = std::nullopt;
    setState(asking);
    QFuture<QList<EventPolicyItem>> loaded = eventpolicies::runKinds(this, false);
    return whileInUse<QList<EventPolicyItem>>(
        this, loaded, [this](QFuture<QList<EventPolicyItem>>& done) {
            // Read again instead of reusing asking, so a failed load keeps what a save has changed
            // in the items meanwhile.
            EventPolicyState next = state();
            next.loading = false;
            try {
                next.items = done.result();
                next.error = std::nullopt;
            } catch (const eventpolicies::NoSourceKinds&) {
                // Caught before the general case, so the empty catalogue gets its own text and is
                // not logged as a failure.
                next.error = EventPolicyTexts::noSources();
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ Could not load the event catalogue: ") +
                                    errorTextForm(std::current_exception()));
                next.error = EventPolicyTexts::catalogueFailed();
            }
            setState(next);
        });
}

QFuture<bool> EventPolicyNotifier::saveGroup(const QString& groupKey,
                                             const QSet<QString>& selectedKeys)
{
    QList<EventPolicyItem> changed;
    for (const EventPolicyItem& item : state().items) {
        if (item.groupKey != groupKey)
            continue;
        const bool wanted = selectedKeys.contains(item.key());
        // Both flags must already match for an item to be skipped: a selected item with incidents
        // on but alarms off is still sent, with both on.
        if (item.createIncident == wanted && item.createAlarm == wanted)
            continue;
        // The change is made on a copy, so the state shows the old flags until the service has
        // accepted the batch.
        EventPolicyItem copy = item;
        copy.createAlarm = wanted;
        copy.createIncident = wanted;
        changed.append(copy);
    }
    // Nothing differs, so no request is made and the save counts as successful.
    if (changed.isEmpty())
        return readyFuture(true);
    QFuture<void> saved = requestOf<void>([this, &changed] { return api().saveBatch(changed); });
    QPointer<EventPolicyNotifier> self(this);
    return saved
        .then([self, changed](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ Could not save the event settings: ") +
                                    errorTextForm(std::current_exception()));
                return false;
            }
            // The service has accepted the batch, so the answer stays true even though no state is
            // left to update.
            if (!self || self->isDisposed())
                return true;
            QHash<QString, EventPolicyItem> byKey;
            for (const EventPolicyItem& copy : changed)
                byKey.insert(copy.key(), copy);
            // The copies are merged by key into the state as it is now, not as it was when the
            // save began. A key that has since left the catalogue is ignored.
            EventPolicyState next = self->state();
            for (EventPolicyItem& item : next.items) {
                if (const auto found = byKey.constFind(item.key()); found != byKey.cend())
                    item = *found;
            }
            self->setState(next);
            return true;
        })
        .onCanceled([] { return false; })
        .onFailed([] { return false; });
}

QFuture<bool> EventPolicyNotifier::resetToDefaults()
{
    QPointer<EventPolicyNotifier> self(this);
    return eventpolicies::runKinds(this, true)
        .then([self](QFuture<QList<EventPolicyItem>> done) -> QFuture<bool> {
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ Could not reset the event settings: ") +
                                    errorTextForm(std::current_exception()));
                return readyFuture(false);
            }
            // The resets went through, but without the notifier no reload can confirm them, so the
            // answer is false.
            if (!self || self->isDisposed())
                return readyFuture(false);
            // load's future carries no outcome, so success is read from the state's error once it
            // ends. The nested future is flattened by the unwrap below.
            return self->load().then(
                [self] { return self && !self->isDisposed() && !self->state().error.has_value(); });
        })
        .unwrap()
        .onCanceled([] { return false; })
        .onFailed([] { return false; });
}

} // namespace zt
