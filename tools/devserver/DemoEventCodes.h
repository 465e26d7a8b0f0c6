#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The journal's event-code dictionary: GET "journal/dictionary/event-codes" answers the entries
// {"code", "label", "severity"} under "data", in this order, to a signed-in caller.
class DemoEventCodes
{
    Q_DISABLE_COPY_MOVE(DemoEventCodes)

public:
    DemoEventCodes();

    // A few codes of the built-in tables, some the console has no rule for, and the three
    // severities the forwarding suggestions read.
    static QJsonArray demoEntries();
    const QJsonArray& entries() const { return m_entries; }
    void setEntries(QJsonArray entries) { m_entries = std::move(entries); }

    void install(DevServer& server, const DemoAccess& access);

private:
    QJsonArray m_entries;
};

} // namespace zt::dev
