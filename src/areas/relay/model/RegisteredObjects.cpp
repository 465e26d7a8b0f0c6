/*
 * Keeps a receiver's objects beside a set of their normalized keys, so that an event is matched by
 * hash lookups instead of a walk through the objects. The constructor builds the set from the
 * list; withoutKeys and withObject go through it again for a new value, which keeps list and set
 * in step. Keys are trimmed and lower-cased on both sides of a comparison, and a change to that
 * rule must be made in the constructor, registrationKeys and normalKeys alike.
 */
#include "areas/relay/model/RegisteredObjects.h"

#include "areas/relay/translation/PayloadValues.h"
#include "base/DigitsOnly.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

RegisteredObjects::RegisteredObjects(QList<RegisteredObject> objects)
    : m_objects(std::move(objects))
{
    for (const RegisteredObject& object : m_objects) {
        for (const QString& key : object.keys) {
            QString normal = key.trimmed().toLower();
            if (!normal.isEmpty())
                m_keys.insert(std::move(normal));
        }
    }
}

// Hub id " AB12 ", number "00-17" and partition 2 give "ab12", "ab12#2" and "0017". With neither a
// hub id nor a digit the list is empty, and contains then answers false.
QStringList RegisteredObjects::registrationKeys(const std::optional<QString>& hubId,
                                                const std::optional<QString>& objectNumber,
                                                int partition)
{
    QStringList keys;
    const QString hub = hubId.value_or(QString()).trimmed().toLower();
    if (!hub.isEmpty()) {
        keys.append(hub);
        // The bare hub id is tried as well, so registering it covers all partitions of that hub.
        if (partition > 0)
            keys.append(hub + u'#' + QString::number(partition));
    }
    const QString digits = digitsOnly(objectNumber.value_or(QString()));
    if (!digits.isEmpty())
        keys.append(digits);
    return keys;
}

bool RegisteredObjects::contains(const std::optional<QString>& hubId,
                                 const std::optional<QString>& objectNumber, int partition) const
{
    for (const QString& key : registrationKeys(hubId, objectNumber, partition)) {
        if (m_keys.contains(key))
            return true;
    }
    return false;
}

namespace {

QSet<QString> normalKeys(const QStringList& keys)
{
    QSet<QString> normal;
    for (const QString& key : keys) {
        QString trimmed = key.trimmed().toLower();
        if (!trimmed.isEmpty())
            normal.insert(std::move(trimmed));
    }
    return normal;
}

} // namespace

bool RegisteredObjects::containsAnyKey(const QStringList& keys) const
{
    for (const QString& key : normalKeys(keys)) {
        if (m_keys.contains(key))
            return true;
    }
    return false;
}

RegisteredObjects RegisteredObjects::withoutKeys(const QStringList& keys) const
{
    const QSet<QString> gone = normalKeys(keys);
    QList<RegisteredObject> kept;
    for (const RegisteredObject& object : m_objects) {
        // One shared key is enough to drop the object together with its other keys.
        if (!normalKeys(object.keys).intersects(gone))
            kept.append(object);
    }
    return RegisteredObjects(std::move(kept));
}

RegisteredObjects RegisteredObjects::withObject(const RegisteredObject& object) const
{
    // Copied into a list of its own, because objects() returns a reference into a temporary that
    // is gone after this statement.
    QList<RegisteredObject> objects = withoutKeys(object.keys).objects();
    objects.append(object);
    return RegisteredObjects(std::move(objects));
}

QString RegisteredObjects::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
