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

    // The keys an event can be known by, trimmed and lower-cased, in this order: the hub id, the
    // hub id + "#" + partition (a partition above 0 only), the digits of the object number.
    static QStringList registrationKeys(const std::optional<QString>& hubId,
                                        const std::optional<QString>& objectNumber, int partition);

    // The objects none of whose keys (trimmed, lower-cased) is among keys, in their order.
    RegisteredObjects withoutKeys(const QStringList& keys) const;
    // The object appended, after every earlier one that shares a key with it: an object never
    // stands twice, so its events are not forwarded under two numbers.
    RegisteredObjects withObject(const RegisteredObject& object) const;

    // The keys follow from the objects, so they are left out.
    ZT_VALUE(RegisteredObjects, m_objects);

private:
    QList<RegisteredObject> m_objects;
    QSet<QString> m_keys;
};

} // namespace zt
