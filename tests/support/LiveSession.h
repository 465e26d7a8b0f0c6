#pragma once

#include "api/live/LiveHandler.h"
#include "app/banners/BannerNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/ServiceDouble.h"

#include <QtCore/QJsonDocument>

#include <algorithm>
#include <memory>

namespace zt::testing {

// The operator signed in on the service double, with time standing still until the test moves
// it, for the tests of one contribution to the alerts channel (an area's live handlers, the
// channel's, the session's). deliver() hands a decoded message to those handlers as the
// console's table would: to the ones of its "type", in rank order. The table itself is the
// console's, and tested there.
struct LiveSession
{
    explicit LiveSession(QList<LiveHandler> contribution, QList<ProviderOverride> more = {})
        : handlers(std::move(contribution))
    {
        more << timeSourceProvider.overrideWithValue(time);
        scope = service.start(more);
        service.signIn(*scope, kOperator);
    }

    void deliver(const QJsonObject& message, const QString& messageKey = "1-0")
    {
        QList<LiveHandler> reached;
        for (const LiveHandler& handler : handlers) {
            if (message.value(u"type") == handler.type)
                reached.append(handler);
        }
        std::stable_sort(
            reached.begin(), reached.end(),
            [](const LiveHandler& a, const LiveHandler& b) { return a.rank < b.rank; });
        for (const LiveHandler& handler : reached)
            handler.handle(*scope, message, messageKey);
    }
    void deliver(const char* message, const QString& messageKey = "1-0")
    {
        deliver(QJsonDocument::fromJson(QByteArray(message)).object(), messageKey);
    }

    QList<AppBanner> banners() const { return scope->read(bannerProvider).items; }

    QList<LiveHandler> handlers;
    ServiceDouble service;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::unique_ptr<ProviderScope> scope;
};

} // namespace zt::testing
