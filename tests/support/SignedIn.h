#pragma once

#include "api/live/LiveHandler.h"
#include "app/banners/AppBanner.h"
#include "app/state/Provider.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/ServiceDouble.h"

#include <QtCore/QByteArrayView>

#include <functional>
#include <memory>

namespace zt::testing {

struct SignedInOptions
{
    // The demo account that signs in.
    QString login = kOperator;
    // Put in place in the console's root scope besides the double's own.
    QList<ProviderOverride> overrides = {};
    // Runs on the double before the console starts (another account, canned data).
    std::function<void(ServiceDouble&)> prepare = {};
    // The handlers of the alerts channel that deliver() hands messages to: one contribution (an
    // area's, the channel's, the session's), not the console's whole table.
    QList<LiveHandler> live = {};
    // Time stands still from the start until the test moves it (SignedIn::time).
    bool stillTime = false;
};

// A console signed in on the service double: a fresh root scope with one of the demo accounts
// signed in. What the double received until then is forgotten, so that a test counts only its
// own requests. A sign-in that does not finish ends the run.
struct SignedIn
{
    SignedIn();
    explicit SignedIn(SignedInOptions options);

    // Hands a decoded message to the live handlers of its "type" in rank order, as the console's
    // table would. The table itself is the console's, and tested there.
    void deliver(const QJsonObject& message, const QString& messageKey = QStringLiteral("1-0"));
    void deliver(QByteArrayView message, const QString& messageKey = QStringLiteral("1-0"));

    // The banners shown now.
    QList<AppBanner> banners() const;

    QList<LiveHandler> live;
    // The console's clock when it stands still; null otherwise.
    std::shared_ptr<FakeTime> time;
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
};

} // namespace zt::testing
