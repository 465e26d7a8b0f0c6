/*
 * Narrows the bin entries already in memory by a plain substring search over four of their fields.
 */
#include "areas/objects/trash/TrashSearch.h"

#include "areas/objects/trash/TrashedObject.h"

namespace zt {

QList<TrashedObject> filterTrashedObjects(const QList<TrashedObject>& items, const QString& query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return items;
    QList<TrashedObject> found;
    for (const TrashedObject& entry : items) {
        for (const QString* field :
             {&entry.objectName, &entry.objectNumber, &entry.objectAddress, &entry.deviceId}) {
            if (field->toLower().contains(wanted)) {
                found.append(entry);
                // One matching field is enough; without the break an entry matching by both name
                // and number would be listed twice.
                break;
            }
        }
    }
    return found;
}

} // namespace zt
