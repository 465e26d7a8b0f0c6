#pragma once

#include "areas/relay/model/RegisteredObject.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// A receiver's registered objects: only their events are forwarded to it.
class RegisteredObjects
{
public:
    RegisteredObjects() = default;
    explicit RegisteredObjects(QList<RegisteredObject> objects);

    const QList<RegisteredObject>& objects() const { return m_objects; }
    // Every object's keys, trimmed and lower-cased, without the empty one.
    const QSet<QString>& keys() const { return m_keys; }
    bool isEmpty() const { return m_objects.isEmpty(); }

    // Whether any key the event can be known by is registered.
    bool contains(const std::optional<QString>& hubId, const std::optional<QString>& objectNumber,
                  int partition) const;

    // Whether some key, trimmed and lower-cased, is not empty and is registered.
    bool containsAnyKey(const QStringList& keys) const;
    // The objects none of whose keys is among the given ones (compared trimmed and lower-cased,
    // empty ones left out), in their order.
    RegisteredObjects withoutKeys(const QStringList& keys) const;
    // The object in place of every object that shares a key with it, at the end: an object never
    // stands twice.
    RegisteredObjects withObject(const RegisteredObject& object) const;

    // The keys an event can be known by, trimmed and lower-cased, in this order: the hub id, the
    // hub id + "#" + partition (a partition above 0 only), the digits of the object number.
    static QStringList registrationKeys(const std::optional<QString>& hubId,
                                        const std::optional<QString>& objectNumber, int partition);

    // The keys follow from the objects, so they are left out.
    ZT_VALUE(RegisteredObjects, m_objects);

private:
    QList<RegisteredObject> m_objects;
    QSet<QString> m_keys;
};

} // namespace zt
