#include "support/SignedIn.h"

#include <utility>

namespace zt::testing {

SignedIn::SignedIn() : SignedIn(SignedInOptions{}) {}

SignedIn::SignedIn(SignedInOptions options)
{
    if (options.prepare)
        options.prepare(service);
    scope = service.start(std::move(options.overrides));
    service.signIn(*scope, options.login);
    service.server().clearReceived();
}

} // namespace zt::testing
