#pragma once

#include "app/prefs/PreferenceBackend.h"

#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace zt {

// The in-memory snapshot of the whole preference store. Reads come from memory; a write
// updates the snapshot and then the store on disk. Keys are bare dotted keys ("app.locale").
class PreferenceStore
{
public:
    PreferenceStore(std::shared_ptr<PreferenceBackend> backend, PreferenceFileContent content);
    // A snapshot with nothing behind it: writes stay in memory (a store that cannot be kept).
    static std::shared_ptr<PreferenceStore> inMemory(PreferenceMap entries = {});

    // A value of another type than asked for reads as absent.
    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;
    bool contains(const QString& key) const { return m_content.entries.contains(key); }
    QStringList keys() const;

    // Each returns whether the value reached the disk; the snapshot holds it either way.
    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setStringList(const QString& key, const QStringList& value);
    bool remove(const QString& key);

    bool isPersistent() const { return m_backend != nullptr; }

private:
    template <class T> std::optional<T> get(const QString& key) const;
    bool set(const QString& key, PreferenceValue value);
    bool persist();

    std::shared_ptr<PreferenceBackend> m_backend;
    PreferenceFileContent m_content;
};

} // namespace zt
