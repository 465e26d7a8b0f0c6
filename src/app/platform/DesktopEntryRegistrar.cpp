#include "app/platform/DesktopEntryRegistrar.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

Q_LOGGING_CATEGORY(lcPlatform, "zt.platform")

namespace zt {

namespace {

// Desktop entry values escape backslashes; Exec also quotes paths with blanks.
QString execValue(const QString& path)
{
    QString escaped = path;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    if (escaped.contains(u' ') || escaped.contains(u'"')) {
        escaped.replace(u'"', QStringLiteral("\\\""));
        return u'"' + escaped + u'"';
    }
    return escaped;
}

} // namespace

DesktopEntryRegistrar::DesktopEntryRegistrar(QString desktopId, QString executable,
                                             QString iconPath, QString applicationsDir)
    : m_desktopId(std::move(desktopId)), m_executable(std::move(executable)),
      m_iconPath(std::move(iconPath)), m_applicationsDir(std::move(applicationsDir))
{
    if (m_applicationsDir.isEmpty()) {
        m_applicationsDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/applications");
    }
}

QString DesktopEntryRegistrar::entryPath() const
{
    return m_applicationsDir + u'/' + m_desktopId + QStringLiteral(".desktop");
}

bool DesktopEntryRegistrar::registerApplication(const QString& appName, ShortcutPolicy policy)
{
    if (policy == ShortcutPolicy::ignore || QFile::exists(entryPath()))
        return true;
    if (!QDir().mkpath(m_applicationsDir)) {
        qCWarning(lcPlatform) << "cannot create" << m_applicationsDir;
        return false;
    }
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + appName + u'\n';
    entry += QStringLiteral("Exec=") + execValue(m_executable) + u'\n';
    if (!m_iconPath.isEmpty())
        entry += QStringLiteral("Icon=") + m_iconPath + u'\n';
    entry += QStringLiteral("Terminal=false\nCategories=Utility;\n");
    entry += QStringLiteral("StartupWMClass=") + m_desktopId + u'\n';

    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcPlatform) << "cannot install the desktop entry" << entryPath() << ":"
                              << file.errorString();
        return false;
    }
    return true;
}

} // namespace zt
