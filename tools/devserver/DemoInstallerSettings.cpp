#include "devserver/DemoInstallerSettings.h"

#include "devserver/DemoObjectPhotos.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

void DemoInstallerSettings::addDemoData()
{
    m_all.insert(QStringLiteral("c-100"), false);
    m_all.insert(QStringLiteral("c-200"), true);
}

void DemoInstallerSettings::install(DevServer& server, const DemoAccess& access)
{
    server.route(
        "GET", access.prefix + QStringLiteral("company/installer-settings"),
        [this, access](const ReceivedRequest& request) {
            const DemoCaller caller = access.identify(request);
            if (caller.refusal)
                return *caller.refusal;
            if (m_refusal)
                return *m_refusal;
            return CannedReply::envelope(QJsonObject{
                {QStringLiteral("allObjectsAccess"), m_all.value(caller.companyId, true)}});
        });
    const DemoAccess::Gate gate = access.gate();
    server.route("GET", logoAddress(), [gate](const ReceivedRequest& request) {
        if (auto refusal = gate(request))
            return *refusal;
        CannedReply reply;
        reply.status = 200;
        reply.body = DemoObjectPhotos::solidPng(96, 96, 0x002FA7);
        return reply.withHeader("Content-Type", "image/png");
    });
}

} // namespace zt::dev
