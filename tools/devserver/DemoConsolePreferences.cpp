/*
 * Adds one entry to a JSON preference file by reading the whole object, inserting the key and
 * writing everything back, so the other entries survive.
 */
#include "devserver/DemoConsolePreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>

namespace zt::dev {

bool seedConsolePreference(const QString& path, const QString& key, const QString& text)
{
    const QString fileKey = QStringLiteral("ztravik.") + key;
    QJsonObject root;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        file.close();
        if (!doc.isObject() || doc.object().contains(fileKey))
            return false;
        root = doc.object();
    }
    root.insert(fileKey, QJsonObject{{QStringLiteral("string"), text}});
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only in commit(), so a failed write leaves the earlier
    // preferences intact; commit() also reports errors of the write() before it.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return out.commit();
}

} // namespace zt::dev
