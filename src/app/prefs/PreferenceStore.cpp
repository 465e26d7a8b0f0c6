/*
 * Typed getters look an entry up in the snapshot in memory, while setters change the snapshot
 * first and then hand the whole of it to the backend. The getters share get() and the setters
 * share set(), so the rule about types and the path to the disk each stand in one place. A store
 * without a backend keeps its values in the same way, but its setters report false.
 */
#include "app/prefs/PreferenceStore.h"

#include "app/log/AppLogger.h"

namespace zt {

PreferenceStore::PreferenceStore(std::shared_ptr<PreferenceBackend> backend,
                                 PreferenceFileContent content)
    : m_backend(std::move(backend)), m_content(std::move(content))
{
}

std::shared_ptr<PreferenceStore> PreferenceStore::inMemory(PreferenceMap entries)
{
    return std::make_shared<PreferenceStore>(nullptr,
                                             PreferenceFileContent{std::move(entries), {}});
}

// The variant must hold exactly T, and no number is converted: an entry kept as qint64 5 gives
// nothing to getDouble().
template <class T> std::optional<T> PreferenceStore::get(const QString& key) const
{
    auto it = m_content.entries.constFind(key);
    if (it == m_content.entries.constEnd())
        return std::nullopt;
    if (const T* value = std::get_if<T>(&it.value()))
        return *value;
    return std::nullopt;
}

std::optional<QString> PreferenceStore::getString(const QString& key) const
{
    return get<QString>(key);
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const
{
    return get<bool>(key);
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const
{
    return get<qint64>(key);
}

std::optional<double> PreferenceStore::getDouble(const QString& key) const
{
    return get<double>(key);
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const
{
    return get<QStringList>(key);
}

QStringList PreferenceStore::keys() const
{
    return m_content.entries.keys();
}

bool PreferenceStore::setString(const QString& key, const QString& value)
{
    return set(key, value);
}

bool PreferenceStore::setBool(const QString& key, bool value)
{
    return set(key, value);
}

bool PreferenceStore::setInt(const QString& key, qint64 value)
{
    return set(key, value);
}

bool PreferenceStore::setDouble(const QString& key, double value)
{
    return set(key, value);
}

bool PreferenceStore::setStringList(const QString& key, const QStringList& value)
{
    return set(key, value);
}

bool PreferenceStore::remove(const QString& key)
{
    // An absent key leaves nothing to save, so this is a success without a write, even with no
    // backend.
    if (!m_content.entries.remove(key))
        return true;
    return persist();
}

// The type of the argument picks the alternative of the variant, so setInt(key, 1) over a stored
// bool leaves a qint64, and getBool() then finds nothing.
bool PreferenceStore::set(const QString& key, PreferenceValue value)
{
    m_content.entries.insert(key, std::move(value));
    return persist();
}

bool PreferenceStore::persist()
{
    if (!m_backend)
        return false;
    QString error;
    if (m_backend->write(m_content, &error))
        return true;
    // The value stays in force for this run; the next start reads whatever the disk holds.
    appLogger().warning(QStringLiteral("could not save preferences: ") + error);
    return false;
}

} // namespace zt
