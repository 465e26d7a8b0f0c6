#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The public profiles of the companies: GET "company/public-profile" answers the profile of the
// caller's current company under "data"; the personal account has none and gets a refusal
// without "data".
class DemoCompanyProfiles
{
    Q_DISABLE_COPY_MOVE(DemoCompanyProfiles)

public:
    using Caller = DemoCaller;
    using Identify = DemoAccess::Identify;

    DemoCompanyProfiles() = default;

    // A profile with the company's id, name and the details given; the demo companies get a
    // full one.
    void addCompany(const QString& id, const QString& name, const QJsonObject& details = {});
    std::optional<QJsonObject> profile(const QString& id) const;

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply publicProfile(const ReceivedRequest& request) const;

    QHash<QString, QJsonObject> m_profiles;
    Identify m_identify;
};

} // namespace zt::dev
