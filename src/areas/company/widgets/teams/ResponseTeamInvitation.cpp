#include "areas/company/widgets/teams/ResponseTeamInvitation.h"

#include "app/async/Futures.h"

#include <stdexcept>

namespace zt {

ResponseTeamInvitation companyResponseTeamInvitation(ProviderScope&)
{
    // The employees' invitation is not joined to the page yet: the button finds no roles to
    // give, so nothing is ever sent in a wrong role.
    return {.loadRoleId = [] { return readyFuture(QString()); },
            .invite =
                [](const QString&, const QString&) {
                    return failedFuture<void>(
                        std::runtime_error("the invitation is not joined yet"));
                }};
}

} // namespace zt
