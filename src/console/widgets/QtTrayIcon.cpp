/*
 * Keeps the tooltip, menu and listener apart from the icon itself, which exists only between a
 * successful setIcon() and destroy(). What is set before that is stored and applied when the icon
 * is made, so the setters may come in any order. Clicks on the icon and on menu entries both reach
 * the one listener, looked up at the moment of the click.
 */
#include "console/widgets/QtTrayIcon.h"

#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QImageReader>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSystemTrayIcon>

namespace zt {

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::setIcon(const QString& path)
{
    // Both checks come before any change, so a throw leaves an icon already shown as it was.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        throw TrayError("this desktop has no system tray");
    const QString file = svg::resourcePath(path);
    if (!QImageReader(file).canRead())
        throw TrayError("the tray icon " + path.toStdString() + " cannot be read");
    // Later calls only swap the picture; connecting again would report each click twice.
    if (!m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (!m_listener)
                                 return;
                             if (reason == QSystemTrayIcon::Trigger)
                                 m_listener->onTrayIconPressed(TrayButton::left);
                             else if (reason == QSystemTrayIcon::Context)
                                 m_listener->onTrayIconPressed(TrayButton::right);
                         });
        if (m_menu)
            m_icon->setContextMenu(m_menu.get());
        m_icon->setToolTip(m_toolTip);
    }
    m_icon->setIcon(QIcon(file));
    m_icon->show();
}

void QtTrayIcon::setToolTip(const QString& text)
{
    m_toolTip = text;
    if (m_icon)
        m_icon->setToolTip(text);
}

void QtTrayIcon::setContextMenu(const QList<TrayMenuEntry>& entries)
{
    if (!m_menu)
        m_menu = std::make_unique<QMenu>();
    // Refilled rather than replaced, so the pointer the icon holds to the menu stays good.
    m_menu->clear();
    for (const TrayMenuEntry& entry : entries) {
        if (entry.separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(entry.label);
        // Copied for the lambda: entry refers into the caller's list, which may be gone by the
        // time of the click.
        const int id = entry.id;
        QObject::connect(action, &QAction::triggered, m_menu.get(), [this, id] {
            if (m_listener)
                m_listener->onTrayMenuEntry(id);
        });
    }
    if (m_icon && m_icon->contextMenu() != m_menu.get())
        m_icon->setContextMenu(m_menu.get());
}

void QtTrayIcon::popUpContextMenu()
{
    // The tray host opens the menu it was given by itself; only a bare icon needs it opened.
    if (!m_menu || !m_icon || m_icon->contextMenu())
        return;
    m_menu->popup(QCursor::pos());
}

void QtTrayIcon::setListener(TrayListener* listener)
{
    m_listener = listener;
}

void QtTrayIcon::destroy()
{
    // The menu, tooltip and listener stay, and a later setIcon() brings the icon back with them.
    if (m_icon)
        m_icon->hide();
    m_icon.reset();
}

} // namespace zt
