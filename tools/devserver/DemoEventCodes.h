#pragma once

#include "devserver/CannedReply.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The journal's event-code dictionary: GET "journal/dictionary/event-codes" answers the entries
// {"code", "label", "severity"} under "data", in this order, to a signed-in caller.
class DemoEventCodes
{
    Q_DISABLE_COPY_MOVE(DemoEventCodes)

public:
    // The refusal of a request whose caller is not signed in, or nothing.
    using Gate = std::function<std::optional<CannedReply>(const ReceivedRequest&)>;

    DemoEventCodes();

    // A few codes of the built-in tables, some the console has no rule for, and the three
    // severities the forwarding suggestions read.
    static QJsonArray demoEntries();
    const QJsonArray& entries() const { return m_entries; }
    void setEntries(QJsonArray entries) { m_entries = std::move(entries); }

    void install(DevServer& server, const QString& prefix, Gate gate);

private:
    QJsonArray m_entries;
};

} // namespace zt::dev
