#pragma once

#include "app/prefs/PreferenceBackend.h"

namespace zt {

// The namespace prefix of every entry on disk: eight characters, the last a dot.
inline const QString kPreferencePrefix = QStringLiteral("ztravik.");

// A JSON file of typed entries, {"ztravik.app.locale": {"string": "kk"}}, replaced atomically
// on every write.
class PreferenceFile : public PreferenceBackend
{
public:
    explicit PreferenceFile(QString path);
    // The console's own file in the per-user configuration folder.
    static QString defaultPath();

    const QString& path() const { return m_path; }

    PreferenceFileContent read() const override;
    bool write(const PreferenceFileContent& content, QString* error) override;
    bool moveAside(QString* movedTo) override;

private:
    QString m_path;
};

} // namespace zt
