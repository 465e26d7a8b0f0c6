#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

// The photos of the incident's object: "photos" of its first source object (hub, noda, virtual
// object), in order. Without a source object, or when "photos" is no list, there are none; an
// element that is no JSON object is left out.
QList<QJsonObject> incidentObjectPhotos(const Incident& incident);

// The gallery's label of a type code: one of eight, for the exact code ("ALL" reads "General
// view" here), else the code as it came ("scheme" in lower case is a type of its own).
QString galleryCategoryLabel(const QString& type);

// The address a gallery photo is shown from: the first of "url", "photoUrl" and "link" that is
// there, resolved as the object card resolves its photos; empty when none is.
QString galleryPhotoUrl(const QJsonObject& photo, const QUrl& apiBase);

} // namespace zt
