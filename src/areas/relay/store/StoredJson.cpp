/*
 * Turns stored preference text into JSON and back for the forwarding stores. Reads pass through
 * document(), which decodes, and then array() or object() checks the kind; both write() overloads
 * end in writeDocument(). Callers get the same empty answer for a missing and an undecodable
 * value, and only the log tells them apart.
 */
#include "areas/relay/store/StoredJson.h"

#include "app/log/AppLogger.h"

#include <QtCore/QJsonDocument>

namespace zt::storedjson {

namespace {

std::optional<QJsonDocument> document(const PreferenceStore& store, const QString& key)
{
    const std::optional<QString> text = store.getString(key);
    // Without the check for empty text the parser would fail on it and log a warning for a key
    // that holds nothing.
    if (!text || text->isEmpty())
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // Whatever was under the key is lost at the next save, so the log must say so.
        appLogger().warning(QStringLiteral("Не читается запись ") + key + QStringLiteral(": ") +
                            error.errorString());
        return std::nullopt;
    }
    return doc;
}

bool writeDocument(PreferenceStore& store, const QString& key, const QJsonDocument& document)
{
    return store.setString(key, QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

} // namespace

std::optional<QJsonArray> array(const PreferenceStore& store, const QString& key)
{
    const std::optional<QJsonDocument> doc = document(store, key);
    // Valid JSON of another kind ends here without a warning, unlike text that does not decode.
    if (!doc || !doc->isArray())
        return std::nullopt;
    return doc->array();
}

std::optional<QJsonObject> object(const PreferenceStore& store, const QString& key)
{
    const std::optional<QJsonDocument> doc = document(store, key);
    if (!doc || !doc->isObject())
        return std::nullopt;
    return doc->object();
}

bool write(PreferenceStore& store, const QString& key, const QJsonArray& value)
{
    return writeDocument(store, key, QJsonDocument(value));
}

bool write(PreferenceStore& store, const QString& key, const QJsonObject& value)
{
    return writeDocument(store, key, QJsonDocument(value));
}

void warnBrokenEntry(const QString& key, const QString& position,
                     const RelayRecordException& failure)
{
    // The third element of the receiver list is named "relay.receivers[2]": readArray() counts
    // from 0 and includes the elements it skips.
    appLogger().warning(QStringLiteral("Пропущена битая запись ") + key + u'[' + position +
                        QStringLiteral("]: ") + failure.toString());
}

} // namespace zt::storedjson
