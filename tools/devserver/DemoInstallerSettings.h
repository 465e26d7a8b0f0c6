#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The company's installer settings, to a signed-in caller:
// - GET "company/installer-settings": {"data": {"allObjectsAccess": …, "searchByDeviceId": …}}
//   for the caller's company. With the demo data Zorvel Security (c-100) narrows its
//   installers' reach (false), so its object cards show the engineers tab, and Steppe Guard
//   (c-200) lets them reach every object (true). A company without a setting answers true and
//   false.
// - PUT "company/installer-settings" with either key or both (JSON booleans; anything else is a
//   400): stores them and answers the whole setting.
// A test may refuse the reads, the writes or both, with any answer (a 403, a 200 with a code, a
// 200 without "data", a 503).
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
    bool allObjectsAccess(const QString& companyId) const { return m_all.value(companyId, true); }
    bool searchByDeviceId(const QString& companyId) const { return m_search.value(companyId); }
    // Every later call is answered so until cleared.
    void setRefusal(std::optional<CannedReply> refusal)
    {
        m_refusal = refusal;
        m_writeRefusal = std::move(refusal);
    }
    // Every later write alone is answered so until cleared; reads still answer.
    void setWriteRefusal(std::optional<CannedReply> refusal)
    {
        m_writeRefusal = std::move(refusal);
    }

    void install(DevServer& server, const DemoAccess& access);

private:
    QJsonObject settingsOf(const QString& companyId) const;

    QHash<QString, bool> m_all;
    QHash<QString, bool> m_search;
    std::optional<CannedReply> m_refusal;
    std::optional<CannedReply> m_writeRefusal;
};

} // namespace zt::dev
