#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoObjectsCatalog.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// A hub's monitoring switched by the console's card: POST "hub/<hub>/return-monitoring" puts
// the hub back on monitoring, POST "hub/<hub>/stop/monitor" takes it off; the hub's list row
// carries the new "onMonitoring" and the company hears "OBJECTS_CHANGED". A rapid-response crew
// ("GBR") may not switch it and get 403 with an error envelope; so does
// everyone while a test asks for a refusal. An unlisted hub is 404.
class DemoObjectMonitoring
{
public:
    static inline const QString returnTail = QStringLiteral("/return-monitoring");
    static inline const QString stopTail = QStringLiteral("/stop/monitor");

    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }

    // The switch for the path's rest after "hub/"; none when the rest is no switch.
    std::optional<CannedReply> handle(const ReceivedRequest& request, const DemoAccess& access,
                                      const QString& rest, QList<DemoObjectRow>& rows) const;

private:
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
