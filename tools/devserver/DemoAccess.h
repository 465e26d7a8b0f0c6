#pragma once

#include "devserver/CannedReply.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace zt::dev {

class AlertsChannel;

// Who asks: the company of the caller's session (empty for the personal account), or the reply
// that refuses a caller who is not signed in.
struct DemoCaller
{
    QString companyId;
    // The account's role ("OWNER", "HEAD_OF_OPERATORS", ...); empty when not signed in.
    QString role;
    std::optional<CannedReply> refusal;
    // The privileges of the account's role ("EXPORT_EVENT_LOG_RECORDS", ...).
    QStringList privileges;
    // The signed-in account's user id; empty when not signed in.
    QString userId;
};

// What the account calls lend the calls of every area when they are installed: where the calls
// live, who each request comes from, and the live channel. The service that lends them has to
// outlive the routes installed with them.
struct DemoAccess
{
    using Identify = std::function<DemoCaller(const ReceivedRequest&)>;
    // The refusal of a request whose caller is not signed in, or nothing.
    using Gate = std::function<std::optional<CannedReply>(const ReceivedRequest&)>;

    QString prefix;
    Identify identify;
    AlertsChannel& alerts;

    Gate gate() const
    {
        return [identify = identify](const ReceivedRequest& request) {
            return identify(request).refusal;
        };
    }
};

} // namespace zt::dev
