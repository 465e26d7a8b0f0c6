#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/records/RelayRecordException.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::storedjson {

// The JSON document under a key. A missing or empty value, a value that does not decode (with
// a warning), or one of the other kind answers none: forwarding readers never fail.
std::optional<QJsonArray> array(const PreferenceStore& store, const QString& key);
std::optional<QJsonObject> object(const PreferenceStore& store, const QString& key);

// Whether the value reached the disk.
bool write(PreferenceStore& store, const QString& key, const QJsonArray& value);
bool write(PreferenceStore& store, const QString& key, const QJsonObject& value);

// One entry that cannot be read is left out on its own, with a warning naming the key and
// where in it the entry stands. Losing the whole value over it would lose the good entries at
// the next save as well.
void warnBrokenEntry(const QString& key, const QString& position,
                     const RelayRecordException& failure);

// The object elements of the array under key, read with read(object) -> T and kept when
// keep(entry); other elements are skipped, a broken one is warned about and skipped.
template <class T, class Read, class Keep>
QList<T> readArray(const PreferenceStore& store, const QString& key, Read read, Keep keep)
{
    QList<T> out;
    const std::optional<QJsonArray> entries = array(store, key);
    if (!entries)
        return out;
    for (qsizetype i = 0; i < entries->size(); ++i) {
        const QJsonValue element = entries->at(i);
        if (!element.isObject())
            continue;
        try {
            T entry = read(element.toObject());
            if (keep(entry))
                out.append(std::move(entry));
        } catch (const RelayRecordException& failure) {
            warnBrokenEntry(key, QString::number(i), failure);
        }
    }
    return out;
}

template <class T> QJsonArray toArray(const QList<T>& entries)
{
    QJsonArray out;
    for (const T& entry : entries)
        out.append(entry.toJson());
    return out;
}

} // namespace zt::storedjson
