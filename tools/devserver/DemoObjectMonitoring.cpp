/*
 * Reads a monitoring switch out of the tail of a hub path and applies it to the caller's rows in
 * place. The checks run in a fixed order: path shape, caller, the refusal set by a test, role,
 * then the hub itself, so an earlier answer hides the later ones. The alert goes out only after a
 * row has changed.
 */
#include "devserver/DemoObjectMonitoring.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonDocument>

namespace zt::dev {

namespace {

CannedReply monitoringRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

} // namespace

std::optional<CannedReply> DemoObjectMonitoring::handle(const ReceivedRequest& request,
                                                        const DemoAccess& access,
                                                        const QString& rest,
                                                        QList<DemoObjectRow>& rows) const
{
    bool on = false;
    QString hub;
    // The size check demands a hub id before the tail: "h-10/stop/monitor" gives "h-10", while
    // "/stop/monitor" alone is no switch.
    if (rest.endsWith(returnTail) && rest.size() > returnTail.size()) {
        on = true;
        hub = rest.chopped(returnTail.size());
    } else if (rest.endsWith(stopTail) && rest.size() > stopTail.size()) {
        hub = rest.chopped(stopTail.size());
    } else {
        return std::nullopt;
    }
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (m_refusal)
        return *m_refusal;
    if (caller.role == QLatin1String("GBR"))
        return monitoringRefusal(403, QStringLiteral("Access denied"));
    bool found = false;
    for (DemoObjectRow& row : rows) {
        if (row.element.value(QStringLiteral("rowType")).toString() != QLatin1String("HUB"))
            continue;
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (object.value(QStringLiteral("hubId")).toString() != hub)
            continue;
        object.insert(QStringLiteral("onMonitoring"), on);
        // The object read above is a copy, so the row changes only through this insert.
        row.element.insert(QStringLiteral("object"), object);
        // No break here: more rows of the same hub all get the flag.
        found = true;
    }
    if (!found)
        return monitoringRefusal(404, QStringLiteral("Hub not found"));
    access.alerts.pushObjectChange(caller.companyId, hub, QStringLiteral("UPDATED"));
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
