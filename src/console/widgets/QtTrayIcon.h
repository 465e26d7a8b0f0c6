#pragma once

#include "app/platform/TrayIcon.h"

#include <QtCore/QPointer>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace zt {

// The tray icon over QSystemTrayIcon (a StatusNotifierItem on current Linux desktops). The
// desktop shows the context menu itself on a right click.
class QtTrayIcon : public TrayIcon
{
public:
    QtTrayIcon();
    ~QtTrayIcon() override;

    void setIcon(const QString& path) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(const QList<TrayMenuEntry>& entries) override;
    void popUpContextMenu() override;
    void setListener(TrayListener* listener) override;
    void destroy() override;

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    TrayListener* m_listener = nullptr;
    QString m_toolTip;
};

} // namespace zt
