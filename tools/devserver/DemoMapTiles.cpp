/*
 * Serves map tiles below one path prefix. install() routes requests to answer(), which counts
 * each, checks its user agent, then returns the override if one is set or else calls tile() to
 * parse the path and draw.
 */
#include "devserver/DemoMapTiles.h"

#include "devserver/DevServer.h"
#include "devserver/TilePng.h"

#include <QtCore/QRegularExpression>

namespace zt::dev {

namespace {

bool namesTheApplication(const QByteArray& userAgent)
{
    const QByteArray id(DemoMapTiles::kApplicationId);
    // The slash keeps out a longer name that merely begins with the id.
    return userAgent == id || userAgent.startsWith(id + '/');
}

} // namespace

void DemoMapTiles::install(DevServer& server, const DemoAccess&)
{
    server.routePrefix("GET", QLatin1String(kPath),
                       [this](const ReceivedRequest& request) { return answer(request); });
}

CannedReply DemoMapTiles::answer(const ReceivedRequest& request)
{
    ++m_requests;
    if (!namesTheApplication(request.header("User-Agent"))) {
        ++m_refused;
        return CannedReply::text(403, "Tile requests must name the application in User-Agent");
    }
    if (m_override)
        return *m_override;
    return tile(request);
}

CannedReply DemoMapTiles::tile(const ReceivedRequest& request)
{
    static const QRegularExpression shape(
        QStringLiteral("^/tiles/(\\d{1,2})/(\\d{1,7})/(\\d{1,7})\\.png$"));
    const QRegularExpressionMatch match = shape.match(request.path);
    const CannedReply notFound = CannedReply::text(404, "No such tile");
    if (!match.hasMatch())
        return notFound;
    const int z = match.captured(1).toInt();
    const int x = match.captured(2).toInt();
    const int y = match.captured(3).toInt();
    // The level is tested first because the pattern lets z reach 99, too far for the shift. Level
    // 2 has tiles 0 to 3, so x = 4 is not found.
    if (z > 19 || x >= (1 << z) || y >= (1 << z))
        return notFound;
    return CannedReply::text(200, tilePng(z, x, y), "image/png")
        .withHeader("Cache-Control", "public, max-age=86400");
}

} // namespace zt::dev
