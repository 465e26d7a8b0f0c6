#pragma once

#include "app/prefs/PreferenceValue.h"

#include <QtCore/QException>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <string>

namespace zt {

// Why the store on disk could not be loaded.
// A QException so that it crosses from the loading thread to the caller unchanged.
class PreferenceLoadError : public QException
{
public:
    enum class Kind
    {
        unreadable,
        corrupt
    };
    PreferenceLoadError(Kind kind, const QString& reason);
    Kind kind() const { return m_kind; }
    QString reason() const { return m_reason; }

    const char* what() const noexcept override { return m_what.c_str(); }
    void raise() const override { throw *this; }
    PreferenceLoadError* clone() const override { return new PreferenceLoadError(*this); }

private:
    Kind m_kind;
    QString m_reason;
    std::string m_what;
};

// Everything the store file holds: our own entries under the namespace prefix, decoded, and
// whatever else the file holds, kept as it is so that a write does not lose it.
struct PreferenceFileContent
{
    PreferenceMap entries;
    QHash<QString, QJsonValue> foreign;
};

// Where the preference store lives. Reads may run off the UI thread.
class PreferenceBackend
{
public:
    virtual ~PreferenceBackend() = default;
    // Throws PreferenceLoadError; a store that does not exist yet reads as empty.
    virtual PreferenceFileContent read() const = 0;
    // Replaces the whole store; returns false and fills error when it could not be persisted.
    virtual bool write(const PreferenceFileContent& content, QString* error) = 0;
    // Moves a damaged store out of the way so that it is kept, not overwritten.
    virtual bool moveAside(QString* movedTo) = 0;
};

} // namespace zt
