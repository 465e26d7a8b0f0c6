#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <stdexcept>

namespace zt {

// One entry of the tray's context menu. A click reports the entry's id; the key says what the
// entry does, whatever its label in the current language.
struct TrayMenuEntry
{
    int id = 0;
    QString key;
    QString label;
    bool separator = false;

    bool operator==(const TrayMenuEntry&) const = default;
};

enum class TrayButton
{
    left,
    right
};

class TrayListener
{
public:
    virtual ~TrayListener() = default;
    virtual void onTrayIconPressed(TrayButton button) = 0;
    virtual void onTrayMenuEntry(int id) = 0;
};

// A step of the tray that the desktop refused (no tray, an unreadable icon).
class TrayError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The system tray icon of the console. Every step may throw TrayError.
class TrayIcon
{
public:
    virtual ~TrayIcon() = default;
    virtual void setIcon(const QString& path) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setContextMenu(const QList<TrayMenuEntry>& entries) = 0;
    // Opens the context menu where the pointer is, leaving the console where it is.
    virtual void popUpContextMenu() = 0;
    // nullptr removes the listener.
    virtual void setListener(TrayListener* listener) = 0;
    virtual void destroy() = 0;
};

} // namespace zt
