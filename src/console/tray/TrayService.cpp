/*
 * Keeps one tray icon with its menu and forwards clicks to callbacks set from outside.
 * m_initialised tells whether the icon is in place: ensureTray sets it, removeIcon clears it, and
 * both may be called repeatedly. Failures of the icon in these calls are logged, not passed on.
 * The provider has no default service and throws unless it is overridden.
 */
#include "console/tray/TrayService.h"

#include "app/log/AppLogger.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

TrayService::TrayService(std::shared_ptr<TrayIcon> icon) : m_icon(std::move(icon)) {}

TrayService::~TrayService()
{
    // The icon is shared and may outlive this object, so it must not keep a pointer to it as
    // listener.
    removeIcon();
}

QList<TrayMenuEntry> TrayService::menuEntries()
{
    return {
        {0, showKey, ShellTexts::trayShow(), false},
        {1, QString(), QString(), true},
        {2, exitKey, ShellTexts::trayQuit(), false},
    };
}

bool TrayService::ensureTray()
{
    if (m_initialised) {
        refreshMenu();
        return true;
    }
    try {
        m_icon->setIcon(iconAsset);
        applyMenu();
        m_icon->setListener(this);
        // Reached only when all the steps above succeeded. If one throws, the flag stays false and
        // the next ensureTray starts again from setIcon.
        m_initialised = true;
    } catch (const std::exception& error) {
        appLogger().error(QStringLiteral("Tray icon could not be set up: ") +
                          QString::fromUtf8(error.what()));
    }
    return m_initialised;
}

void TrayService::refreshMenu()
{
    try {
        applyMenu();
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Tray menu could not be updated: ") +
                            QString::fromUtf8(error.what()));
    }
}

void TrayService::applyMenu()
{
    m_icon->setToolTip(ShellTexts::appTitle());
    m_icon->setContextMenu(menuEntries());
}

void TrayService::removeIcon()
{
    if (!m_initialised)
        return;
    // Listener and flag are cleared before destroy(), so even if that throws, a second removeIcon
    // does nothing and a later ensureTray sets the icon up afresh.
    m_icon->setListener(nullptr);
    m_initialised = false;
    try {
        m_icon->destroy();
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Не удалось убрать значок из трея: ") +
                            QString::fromUtf8(error.what()));
    }
}

void TrayService::onTrayIconPressed(TrayButton button)
{
    if (button == TrayButton::left)
        run(m_onShow);
    else
        m_icon->popUpContextMenu();
}

void TrayService::onTrayMenuEntry(int id)
{
    // The id only finds the entry and the key picks the action: id 2 leads to exitKey and so to
    // m_onQuit, while an unknown id such as 5 matches nothing and is ignored.
    for (const TrayMenuEntry& entry : menuEntries()) {
        if (entry.id != id)
            continue;
        if (entry.key == showKey)
            run(m_onShow);
        else if (entry.key == exitKey)
            run(m_onQuit);
        return;
    }
}

void TrayService::run(const std::function<void()>& callback) const
{
    if (callback)
        callback();
}

const Provider<TrayService> trayServiceProvider{
    "trayServiceProvider", [](Ref&) -> std::shared_ptr<TrayService> {
        throw ProviderNotInitialised("trayServiceProvider");
    }};

} // namespace zt
