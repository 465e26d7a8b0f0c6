/*
 * Loads the contacts of an incident's object for one key. build returns the initial state at once
 * and queues load, which sends the request and later sets either the ready or the failed state.
 * Errors thrown while starting the request and errors of the request itself end in the same
 * handler.
 */
#include "areas/monitoring/IncidentContactsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/monitoring/ObjectContacts.h"

#include <QtCore/QTimer>

#include <utility>

namespace zt {

const NotifierFamily<IncidentContactsNotifier, IncidentContactsKey> incidentContactsProvider{
    "incidentContactsProvider", SessionScope{190}};

IncidentContactsNotifier::IncidentContactsNotifier(IncidentContactsKey key) : m_key(std::move(key))
{
}

AsyncValue<ObjectContactsBundle> IncidentContactsNotifier::build()
{
    // A request refused before it leaves fails at once; its outcome must not arrive while the
    // container is still storing the first state.
    QTimer::singleShot(0, this, [this] {
        // The notifier may have been disposed between build and this turn of the event loop.
        if (!isDisposed())
            load();
    });
    return {};
}

void IncidentContactsNotifier::load()
{
    QFuture<ObjectContactsBundle> bundle;
    try {
        bundle = fetchObjectContactsBundle(ref().read(deviceApiClientsProvider), m_key);
    } catch (...) {
        // A throw while starting the request becomes a failed future, so the state still changes
        // to failed.
        bundle = failedFuture<ObjectContactsBundle>(std::current_exception());
    }
    // Taking the future rather than its value makes the continuation run after a failure too;
    // result() then rethrows inside the try.
    bundle.then(guarded(this, [this](QFuture<ObjectContactsBundle> done) {
        // The answer can come after disposal, when no state may be set any more.
        if (isDisposed())
            return;
        try {
            setState(AsyncValue<ObjectContactsBundle>::ready(done.result()));
        } catch (...) {
            const QString why = errorTextForm(std::current_exception());
            appLogger().warning(QStringLiteral("Could not load the contacts of ") +
                                m_key.toString() + QStringLiteral(": ") + why);
            setState(AsyncValue<ObjectContactsBundle>::failed(why));
        }
    }));
}

} // namespace zt
