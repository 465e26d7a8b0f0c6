#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The devices' own event histories on the command back end, to a signed-in caller:
// GET "api/v1/noda-event-history?deviceId=…&page=…&size=…" answers a page {"content": [...],
// "totalElements", "number"}, newest first; a device without a history answers an empty page.
// The pharmacy's noda "n-20" has an entry for every way a device tells its time: milliseconds,
// seconds, digits as a text, ISO with and without an offset, 86400 (a clock never set), a word,
// a blank first key before a set one. Its severities run from critical to a bare number, and
// some entries name no device, partition or zone. The bank's alarm button "d-11" has a short
// history of its own. A test scripts a refusal or a failure with DevServer::enqueue.
class DemoDeviceHistory
{
public:
    static inline const QString path = QStringLiteral("api/v1/noda-event-history");

    // The entries of that device; none for a device the double does not know.
    static QJsonArray historyOf(const QString& deviceId);

    void install(DevServer& server, const DemoAccess& access);

private:
    DemoAccess::Gate m_gate;
};

} // namespace zt::dev
