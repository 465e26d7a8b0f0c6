#pragma once

#include "app/platform/NotificationRegistration.h"

namespace zt {

// The freedesktop counterpart of a start-menu shortcut: notification services name and
// iconify the sender from the application's desktop entry, so it is installed when missing.
class DesktopEntryRegistrar : public NotificationRegistrar
{
public:
    // desktopId names the entry file ("zorvel-travik" → zorvel-travik.desktop); the entry goes
    // under applicationsDir, the user's own applications folder unless given.
    DesktopEntryRegistrar(QString desktopId, QString executable, QString iconPath,
                          QString applicationsDir = {});

    bool registerApplication(const QString& appName, ShortcutPolicy policy) override;

    QString entryPath() const;

private:
    QString m_desktopId;
    QString m_executable;
    QString m_iconPath;
    QString m_applicationsDir;
};

} // namespace zt
