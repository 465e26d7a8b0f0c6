/*
 * Builds the contact bundle of an incident without a contacts key from the JSON objects the
 * incident carries itself.
 */
#include "areas/monitoring/IncidentResponders.h"

#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentObject.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace {

QList<QJsonObject> sourceObjects(const QJsonObject& source, const char* key)
{
    QList<QJsonObject> objects;
    for (const QJsonValue& element : source.value(QLatin1String(key)).toArray()) {
        // Elements that are not objects are dropped; the others keep their order.
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

} // namespace

std::optional<ObjectContactsBundle> incidentOwnResponders(const Incident& incident)
{
    if (incidentContactsKey(incident))
        return std::nullopt;
    ObjectContactsBundle own;
    for (const std::optional<QJsonObject>* source :
         {&incident.hub, &incident.noda, &incident.virtualObject}) {
        if (!*source)
            continue;
        own.contacts = sourceObjects(**source, "contacts");
        own.activeGroups = sourceObjects(**source, "groups");
        // The first source present decides alone, even when both its lists are empty; without a
        // source the bundle is empty, but still not none.
        break;
    }
    return own;
}

} // namespace zt
