#pragma once

#include "app/platform/TrayIcon.h"
#include "app/state/Provider.h"

#include <functional>
#include <memory>

namespace zt {

// The console's tray icon with its keyed menu. The navigation shell hands it the show and quit
// callbacks; a tray that cannot be set up is logged and tried again on the next ensureTray.
class TrayService : public TrayListener
{
public:
    static inline const QString iconAsset = QStringLiteral("assets/images/tray_icon.ico");
    static inline const QString showKey = QStringLiteral("show");
    static inline const QString exitKey = QStringLiteral("exit");

    explicit TrayService(std::shared_ptr<TrayIcon> icon);
    ~TrayService() override;

    void setOnShow(std::function<void()> onShow) { m_onShow = std::move(onShow); }
    void setOnQuit(std::function<void()> onQuit) { m_onQuit = std::move(onQuit); }

    // Sets the icon up on the first call (or while it is not set up); afterwards only refreshes
    // the menu. Returns whether the icon is set up.
    bool ensureTray();
    // Tooltip and the whole menu in the current language.
    void refreshMenu();
    void removeIcon();
    bool isInitialised() const { return m_initialised; }

    // The menu in the current language, in its fixed order.
    static QList<TrayMenuEntry> menuEntries();

    void onTrayIconPressed(TrayButton button) override;
    void onTrayMenuEntry(int id) override;

private:
    void applyMenu();
    void run(const std::function<void()>& callback) const;

    std::shared_ptr<TrayIcon> m_icon;
    bool m_initialised = false;
    std::function<void()> m_onShow;
    std::function<void()> m_onQuit;
};

// Kept for the life of the root scope; its disposal removes the icon. The program puts the
// service over its desktop's tray in place (tests over their record), made on first use.
extern const Provider<TrayService> trayServiceProvider;

} // namespace zt
