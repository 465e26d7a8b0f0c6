#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The maps' tile server: GET "/tiles/{z}/{x}/{y}.png" answers a drawn tile for any tile of the
// levels 0 to 19, to anyone, as a public tile server does, with a day's expiry. Anything else
// below "/tiles/" is not found.
class DemoMapTiles
{
    Q_DISABLE_COPY_MOVE(DemoMapTiles)

public:
    static constexpr char kPath[] = "/tiles/";

    DemoMapTiles() = default;

    void install(DevServer& server, const DemoAccess& access);

    static CannedReply tile(const ReceivedRequest& request);
};

} // namespace zt::dev
