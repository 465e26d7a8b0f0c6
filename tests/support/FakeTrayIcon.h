/*
 * Stores the last icon, tool tip, menu and listener given to it and logs each call in steps. Two
 * flags, available and failDestroy, make setIcon() and destroy() throw TrayError, so a test can
 * drive the failing paths. labels() and idOf() read the stored menu back.
 */
#pragma once

#include "app/platform/TrayIcon.h"

#include <QtCore/QStringList>

namespace zt::testing {

// The tray as a record. A desktop without a tray refuses the icon until the test gives it one.
class FakeTrayIcon : public TrayIcon
{
public:
    void setIcon(const QString& path) override
    {
        // Logged before the check, so a refused attempt still shows in steps, while icon and shown
        // keep their old values.
        steps << QStringLiteral("tray.setIcon");
        if (!available)
            throw TrayError("no system tray");
        icon = path;
        shown = true;
    }
    void setToolTip(const QString& text) override
    {
        steps << QStringLiteral("tray.setToolTip");
        toolTip = text;
    }
    void setContextMenu(const QList<TrayMenuEntry>& entries) override
    {
        steps << QStringLiteral("tray.setContextMenu");
        menu = entries;
    }
    void popUpContextMenu() override
    {
        steps << QStringLiteral("tray.popUp");
        ++popUps;
    }
    void setListener(TrayListener* next) override
    {
        steps << (next ? QStringLiteral("tray.listen") : QStringLiteral("tray.unlisten"));
        listener = next;
    }
    void destroy() override
    {
        steps << QStringLiteral("tray.destroy");
        if (failDestroy)
            throw TrayError("the tray host is gone");
        // Only this flag falls; the menu, the listener and the rest stay readable. When destroy()
        // throws, shown stays as it was.
        shown = false;
    }

    QStringList labels() const
    {
        QStringList out;
        for (const TrayMenuEntry& entry : menu)
            out << (entry.separator ? QStringLiteral("—") : entry.label);
        return out;
    }
    int idOf(const QString& key) const
    {
        // The first entry with the key wins; -1 means that none has it.
        for (const TrayMenuEntry& entry : menu) {
            if (entry.key == key)
                return entry.id;
        }
        return -1;
    }

    bool available = true;
    bool failDestroy = false;
    bool shown = false;
    QString icon;
    QString toolTip;
    QList<TrayMenuEntry> menu;
    TrayListener* listener = nullptr;
    int popUps = 0;
    QStringList steps;
};

} // namespace zt::testing
