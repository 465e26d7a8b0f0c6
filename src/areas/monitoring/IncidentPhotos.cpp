/*
 * Supplies the gallery of an incident's object: which photos it has, how their categories are
 * labelled and which address each is loaded from.
 */
#include "areas/monitoring/IncidentPhotos.h"

#include "api/envelope/JsonValues.h"
#include "api/images/PhotoAddress.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"

#include <utility>

namespace zt {

QList<QJsonObject> incidentObjectPhotos(const Incident& incident)
{
    for (const std::optional<QJsonObject>& source :
         {incident.hub, incident.noda, incident.virtualObject}) {
        // The first source that is present decides, even when it has no photos: a hub without any
        // hides those of a noda beside it.
        if (source)
            return asMapList(source->value(QStringLiteral("photos")));
    }
    return {};
}

QString galleryCategoryLabel(const QString& type)
{
    // Built once on the first call. It holds pointers to the texts, and the text is called only
    // when a label is returned, so no label is stored here.
    static const QList<std::pair<const char*, const Text*>> labels{
        {"SCHEME", &IncidentObjectTexts::categoryScheme},
        {"ROOM", &IncidentObjectTexts::categoryRoom},
        {"ALL", &IncidentObjectTexts::categoryGeneral},
        {"PROFILE_LOGO", &IncidentObjectTexts::categoryProfileLogo},
        {"COMPANY_LOGO", &IncidentObjectTexts::categoryCompanyLogo},
        {"DEVICE_CATEGORY", &IncidentObjectTexts::categoryDeviceCategory},
        {"INTERIOR", &IncidentObjectTexts::categoryInterior},
        {"FACADE", &IncidentObjectTexts::categoryFacade},
    };
    for (const auto& [code, text] : labels) {
        if (type == QLatin1String(code))
            return (*text)();
    }
    return type;
}

QString galleryPhotoUrl(const QJsonObject& photo, const QUrl& apiBase)
{
    // The key is chosen by presence before its text is taken, so "photoUrl" is looked at only when
    // "url" is not present.
    return resolvePhotoUrl(jsonText(firstPresent(photo, {"url", "photoUrl", "link"})), apiBase);
}

} // namespace zt
