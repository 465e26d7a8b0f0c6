/*
 * Brings up a signed-in console on the service double and feeds it live messages. The constructor
 * completes the overrides, prepares the double, starts the scope and signs in, in that order;
 * deliver() and banners() then work on that scope.
 */
#include "support/SignedIn.h"

#include "app/banners/BannerNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "support/JsonTesting.h"

#include <algorithm>
#include <utility>

namespace zt::testing {

SignedIn::SignedIn() : SignedIn(SignedInOptions{}) {}

SignedIn::SignedIn(SignedInOptions options) : live(std::move(options.live))
{
    // Added before the overrides are moved into start(), so the scope has the still clock from its
    // creation.
    if (options.stillTime) {
        time = std::make_shared<FakeTime>();
        options.overrides << timeSourceProvider.overrideWithValue(time);
    }
    if (options.prepare)
        options.prepare(service);
    scope = service.start(std::move(options.overrides));
    service.signIn(*scope, options.login);
    service.server().clearReceived();
}

void SignedIn::deliver(const QJsonObject& message, const QString& messageKey)
{
    QList<LiveHandler> reached;
    for (const LiveHandler& handler : live) {
        if (message.value(u"type") == handler.type)
            reached.append(handler);
    }
    // Stable, so handlers of equal rank keep their order in live: ranks 2, 1, 1 run as second,
    // third, first.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const LiveHandler& a, const LiveHandler& b) { return a.rank < b.rank; });
    for (const LiveHandler& handler : reached)
        handler.handle(*scope, message, messageKey);
}

void SignedIn::deliver(QByteArrayView message, const QString& messageKey)
{
    deliver(jsonObject(message), messageKey);
}

QList<AppBanner> SignedIn::banners() const
{
    return scope->read(bannerProvider).items;
}

} // namespace zt::testing
