#pragma once

#include "app/state/Provider.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"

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
};

// A console signed in on the service double: a fresh root scope with one of the demo accounts
// signed in. What the double received until then is forgotten, so that a test counts only its
// own requests. A sign-in that does not finish ends the run.
struct SignedIn
{
    SignedIn();
    explicit SignedIn(SignedInOptions options);

    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
};

} // namespace zt::testing
