/*
 * Writes a freedesktop desktop entry, and the icon it names, under one data folder. The two path
 * methods derive both targets from the data folder and the desktop id, so everything else agrees
 * on them. Registration stops early when the policy says ignore or the entry is already there;
 * otherwise it builds the text, installs the icon on the way and commits the file last. A missing
 * icon costs only the Icon line, while a folder or entry that cannot be written makes registration
 * return false with a logged warning.
 */
#include "app/platform/DesktopEntryRegistrar.h"

#include "app/log/AppLogger.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace zt {

namespace {

// Desktop entry values escape backslashes; Exec also quotes paths with blanks.
QString execValue(const QString& path)
{
    QString escaped = path;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would be doubled too. So /opt/my app/run becomes "/opt/my app/run", and a
    // path with neither blank nor quote stays unquoted.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    if (escaped.contains(u' ') || escaped.contains(u'"')) {
        escaped.replace(u'"', QStringLiteral("\\\""));
        return u'"' + escaped + u'"';
    }
    return escaped;
}

} // namespace

DesktopEntryRegistrar::DesktopEntryRegistrar(QString desktopId, QString executable,
                                             QString iconSource, QString dataDir)
    : m_desktopId(std::move(desktopId)), m_executable(std::move(executable)),
      m_iconSource(std::move(iconSource)), m_dataDir(std::move(dataDir))
{
    if (m_dataDir.isEmpty())
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DesktopEntryRegistrar::entryPath() const
{
    return m_dataDir + QStringLiteral("/applications/") + m_desktopId + QStringLiteral(".desktop");
}

QString DesktopEntryRegistrar::iconPath() const
{
    return m_dataDir + QStringLiteral("/icons/hicolor/64x64/apps/") + m_desktopId +
           QStringLiteral(".png");
}

bool DesktopEntryRegistrar::installIcon()
{
    if (m_iconSource.isEmpty())
        return false;
    // QFile::copy never overwrites, so without this check an icon already in place would be
    // reported as a failure.
    if (QFile::exists(iconPath()))
        return true;
    // The result is not looked at here: if the folder cannot be made, the copy below fails and
    // logs it.
    QDir().mkpath(QFileInfo(iconPath()).absolutePath());
    if (!QFile::copy(m_iconSource, iconPath())) {
        appLogger().warning(QStringLiteral("cannot install the application icon ") + iconPath());
        return false;
    }
    // A copy out of the resources is read-only; the next start must be able to replace it.
    QFile::setPermissions(iconPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    return true;
}

bool DesktopEntryRegistrar::registerApplication(const QString& appName, ShortcutPolicy policy)
{
    if (policy == ShortcutPolicy::ignore || QFile::exists(entryPath()))
        return true;
    const QString applicationsDir = QFileInfo(entryPath()).absolutePath();
    if (!QDir().mkpath(applicationsDir)) {
        appLogger().warning(QStringLiteral("cannot create ") + applicationsDir);
        return false;
    }
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + appName + u'\n';
    entry += QStringLiteral("Exec=") + execValue(m_executable) + u'\n';
    if (installIcon())
        entry += QStringLiteral("Icon=") + iconPath() + u'\n';
    entry += QStringLiteral("Terminal=false\nCategories=Utility;\n");
    entry += QStringLiteral("StartupWMClass=") + m_desktopId + u'\n';

    // QSaveFile writes to a temporary file and puts it at entryPath() only on commit, so a failed
    // write leaves no partial entry that the exists check would later take for a finished one.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit()) {
        appLogger().warning(QStringLiteral("cannot install the desktop entry %1: %2")
                                .arg(entryPath(), file.errorString()));
        return false;
    }
    return true;
}

} // namespace zt
