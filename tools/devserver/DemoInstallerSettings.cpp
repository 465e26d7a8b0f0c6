/*
 * Serves the installer flags of each company from two hashes, plus a generated logo picture. Each
 * settings handler first resolves the caller, whose company id is the key for both reading and
 * writing, then gives way to a refusal set by a test, and only then touches the hashes. A write
 * therefore shows in the next read of the same company. The handlers capture this object by
 * pointer, so it has to live as long as the server may call them.
 */
#include "devserver/DemoInstallerSettings.h"

#include "devserver/DemoObjectPhotos.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

void DemoInstallerSettings::addDemoData()
{
    m_all.insert(QStringLiteral("c-100"), false);
    m_all.insert(QStringLiteral("c-200"), true);
    // c-200 gets no entry here, and a missing entry reads as false.
    m_search.insert(QStringLiteral("c-100"), true);
}

QJsonObject DemoInstallerSettings::settingsOf(const QString& companyId) const
{
    // Goes through the accessors so that their defaults apply: a company in neither hash answers
    // true and false.
    return {{QStringLiteral("allObjectsAccess"), allObjectsAccess(companyId)},
            {QStringLiteral("searchByDeviceId"), searchByDeviceId(companyId)}};
}

void DemoInstallerSettings::install(DevServer& server, const DemoAccess& access)
{
    server.route("GET", access.prefix + QStringLiteral("company/installer-settings"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     // Checked after the caller's own refusal, so a caller who is not admitted
                     // gets that answer even while a test refusal is set.
                     if (m_refusal)
                         return *m_refusal;
                     return CannedReply::envelope(settingsOf(caller.companyId));
                 });
    server.route("PUT", access.prefix + QStringLiteral("company/installer-settings"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     // Checking this one member is enough for writes, because setRefusal fills it
                     // too.
                     if (m_writeRefusal)
                         return *m_writeRefusal;
                     const QJsonValue body = request.json();
                     if (!body.isObject())
                         return CannedReply::envelope(QJsonValue::Undefined, 400,
                                                      QStringLiteral("Body is no object"), 400);
                     const QJsonObject asked = body.toObject();
                     // Every value is checked before anything is stored, so a body with one good
                     // flag and one bad one changes nothing. A key of another name passes if it is
                     // boolean and is then ignored.
                     for (auto it = asked.begin(); it != asked.end(); ++it) {
                         if (!it.value().isBool())
                             return CannedReply::envelope(QJsonValue::Undefined, 400,
                                                          it.key() + QStringLiteral(" is no flag"),
                                                          400);
                     }
                     // An absent key keeps its stored value; an empty object changes nothing and
                     // answers the current setting.
                     if (asked.contains(QStringLiteral("allObjectsAccess")))
                         m_all.insert(caller.companyId,
                                      asked.value(QStringLiteral("allObjectsAccess")).toBool());
                     if (asked.contains(QStringLiteral("searchByDeviceId")))
                         m_search.insert(caller.companyId,
                                         asked.value(QStringLiteral("searchByDeviceId")).toBool());
                     return CannedReply::envelope(settingsOf(caller.companyId));
                 });
    const DemoAccess::Gate gate = access.gate();
    // The logo is the same for every company, so the gate suffices and no caller is identified.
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
