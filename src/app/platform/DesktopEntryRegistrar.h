#pragma once

#include "app/platform/NotificationRegistration.h"

namespace zt {

// The freedesktop counterpart of a start-menu shortcut: notification services name and
// iconify the sender from the application's desktop entry, so it is installed when missing.
class DesktopEntryRegistrar : public NotificationRegistrar
{
public:
    // desktopId names the entry file ("zorvel-travik" → zorvel-travik.desktop); the entry goes
    // under dataDir + "/applications", the user's own data folder unless given. The icon (a
    // file or resource path, may be empty) is installed beside it as the entry's icon.
    DesktopEntryRegistrar(QString desktopId, QString executable, QString iconSource,
                          QString dataDir = {});

    bool registerApplication(const QString& appName, ShortcutPolicy policy) override;

    QString entryPath() const;
    QString iconPath() const;

private:
    bool installIcon();

    QString m_desktopId;
    QString m_executable;
    QString m_iconSource;
    QString m_dataDir;
};

} // namespace zt
