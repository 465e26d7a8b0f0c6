#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The maps' tile server: GET "/tiles/{z}/{x}/{y}.png" answers a drawn tile for any tile of the
// levels 0 to 19, without sign-in, as a public tile server does, with a day's expiry. Anything
// else below "/tiles/", a level beyond 19 among it, is not found. As the public servers do, it
// refuses (403) a request whose "User-Agent" does not name the application. It counts what it
// is asked, and a test can make it answer otherwise (fail, stop answering, send what is no
// tile) until it resumes.
class DemoMapTiles
{
    Q_DISABLE_COPY_MOVE(DemoMapTiles)

public:
    static constexpr char kPath[] = "/tiles/";
    // What the application's user agent starts with, followed by "/" and its version.
    static constexpr char kApplicationId[] = "kz.zorvel.travik";

    DemoMapTiles() = default;

    void install(DevServer& server, const DemoAccess& access);

    // The drawn tile for the path, or the 404 of a path that names none; no other check.
    static CannedReply tile(const ReceivedRequest& request);
    // As the server answers: the user agent checked, the request counted, the override applied.
    CannedReply answer(const ReceivedRequest& request);

    // Every tile request from now on gets this reply instead (a 503, a hang, a body that is no
    // PNG, a truncated or a huge one); none goes back to drawing tiles.
    void setOverride(std::optional<CannedReply> reply) { m_override = std::move(reply); }
    // A server error for every tile.
    void fail() { setOverride(CannedReply::text(503, "Tile server unavailable")); }
    // No answer at all: the connections stay open and silent.
    void stop() { setOverride(CannedReply::hang()); }
    void resume() { setOverride(std::nullopt); }

    // Tile requests that arrived, refused ones included, and those refused for their user agent.
    int requestCount() const { return m_requests; }
    int refusedCount() const { return m_refused; }

private:
    std::optional<CannedReply> m_override;
    int m_requests = 0;
    int m_refused = 0;
};

} // namespace zt::dev
