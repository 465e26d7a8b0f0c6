#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// Readers of the device back ends' list answers. The two back ends and their versions wrap a
// list in different envelopes (a bare list, "data", "items", "content" of a page, ...), so the
// list is looked for rather than expected in one place. None of them fails: a body of any other
// shape gives an empty result.

// A list as it is; for a map the first list under "data", "items", "zones", "content", "events"
// or "list" (or under the "data" or "content" of a map there), else its first list value in its
// own key order; anything else gives an empty list.
QJsonArray findListInBody(const QJsonValue& body);

// The maps of findListInBody(body), in order.
QList<QJsonObject> extractMapList(const QJsonValue& body);

// The maps of a list value; anything that is not a list gives none.
QList<QJsonObject> toMapList(const QJsonValue& value);

// A map body stands for its "data"; the maps of the result when it is a list.
QList<QJsonObject> extractDataList(const QJsonValue& body);

// The client users of a device: a bare list, or the list under a map's "data".
QList<QJsonObject> parseUserAccessList(const QJsonValue& body);

// Partition number -> name from a map (or the map under a non-null "data"): keys that are not
// decimal integers are skipped, a null name reads "".
QMap<int, QString> parsePartitionNames(const QJsonValue& body);

} // namespace zt
