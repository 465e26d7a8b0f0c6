/*
 * Builds the in-app address that opens one incident; "at" is added whenever a value is given, even
 * an empty one.
 */
#include "areas/monitoring/MonitoringRoutes.h"

#include "app/router/Location.h"

namespace zt {

QString incidentLocation(const QString& incidentId, const std::optional<QString>& at)
{
    QList<QPair<QString, QString>> query{{QStringLiteral("tab"), QStringLiteral("incidents")},
                                         {QStringLiteral("incidentId"), incidentId}};
    if (at)
        query.append({QStringLiteral("at"), *at});
    return Location::make(routes::monitoring, query).toString();
}

} // namespace zt
