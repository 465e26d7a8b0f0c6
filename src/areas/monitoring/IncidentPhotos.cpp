#include "areas/monitoring/IncidentPhotos.h"

#include "api/envelope/JsonValues.h"

namespace zt {

QList<QJsonObject> incidentObjectPhotos(const Incident& incident)
{
    for (const std::optional<QJsonObject>& source :
         {incident.hub, incident.noda, incident.virtualObject}) {
        if (source)
            return asMapList(source->value(QStringLiteral("photos")));
    }
    return {};
}

} // namespace zt
