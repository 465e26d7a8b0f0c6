#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The company's installer settings, to a signed-in caller:
// - GET "company/installer-settings": {"data": {"allObjectsAccess": …}} for the caller's
//   company. With the demo data Zorvel Security (c-100) narrows its installers' reach (false),
//   so its object cards show the engineers tab, and Steppe Guard (c-200) lets them reach every
//   object (true). A company without a setting answers true; a test may refuse the call.
// - GET logoAddress(): the security company's logo that the demo objects' monitoring links name,
//   a PNG, to a signed-in caller.
class DemoInstallerSettings
{
    Q_DISABLE_COPY_MOVE(DemoInstallerSettings)

public:
    DemoInstallerSettings() = default;

    static QString logoAddress() { return QStringLiteral("/files/company-logos/zorvel.png"); }

    void addDemoData();
    void setAllObjectsAccess(const QString& companyId, bool all) { m_all.insert(companyId, all); }
    // Every later call is answered so until cleared.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }

    void install(DevServer& server, const DemoAccess& access);

private:
    QHash<QString, bool> m_all;
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
