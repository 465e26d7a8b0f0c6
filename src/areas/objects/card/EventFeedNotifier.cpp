/*
 * Loads the event feed of one source and publishes it as a value or an error text. The build
 * returns an empty state at once and queues the load, whose outcome replaces that state later.
 */
#include "areas/objects/card/EventFeedNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/objects/card/EventsApi.h"

#include <QtCore/QTimer>

#include <utility>

namespace zt {

const NotifierFamily<EventFeedNotifier, EventFeedSource> objectEventFeedProvider{
    "objectEventFeedProvider", SessionScope{185}};

EventFeedNotifier::EventFeedNotifier(EventFeedSource source) : m_source(std::move(source)) {}

AsyncValue<QList<QJsonObject>> EventFeedNotifier::build()
{
    // A request refused before it leaves fails at once; its outcome must not arrive while the
    // container is still storing the first state.
    QTimer::singleShot(0, this, [this] {
        // The notifier may be disposed before the event loop gets here.
        if (!isDisposed())
            load();
    });
    return {};
}

void EventFeedNotifier::load()
{
    QFuture<QList<QJsonObject>> events;
    try {
        // Whatever is thrown here becomes a failed future, so that the handler below reports both
        // kinds of failure.
        events = ref().read(eventsApiProvider).fetchEventFeed(m_source);
    } catch (...) {
        events = failedFuture<QList<QJsonObject>>(std::current_exception());
    }
    // Taking the future itself lets this run on failure too; result() then rethrows inside the
    // try.
    events.then(guarded(this, [this](QFuture<QList<QJsonObject>> done) {
        if (isDisposed())
            return;
        try {
            setState(AsyncValue<QList<QJsonObject>>::ready(done.result()));
        } catch (...) {
            const QString why = errorTextForm(std::current_exception());
            appLogger().warning(QStringLiteral("Could not load the events of ") +
                                m_source.toString() + QStringLiteral(": ") + why);
            setState(AsyncValue<QList<QJsonObject>>::failed(why));
        }
    }));
}

} // namespace zt
