/*
 * Joins the handler lists without checking them; their order here does not decide which handler
 * runs first, since AlertsDispatch sorts by rank.
 */
#include "console/live/ConsoleLive.h"

#include "api/live/ChannelLiveHandlers.h"
#include "api/live/SessionLiveHandlers.h"

namespace zt {

QList<QList<LiveHandler>> consoleLiveContributions(const QList<QList<LiveHandler>>& areas)
{
    QList<QList<LiveHandler>> contributions{channelLiveHandlers(), sessionLiveHandlers()};
    contributions.append(areas);
    return contributions;
}

} // namespace zt
