#pragma once

#include <QtCore/QString>

namespace zt {

// Whether the notification service must create the application's start-menu entry.
enum class ShortcutPolicy
{
    requireCreate,
    ignore
};

// The one-time registration with the desktop's notification service. The platform layer
// answers whether set-up succeeded; a failure never stops start-up.
class NotificationRegistrar
{
public:
    virtual ~NotificationRegistrar() = default;
    virtual bool registerApplication(const QString& appName, ShortcutPolicy policy) = 0;
};

// What later notifications need to know of the registration.
struct NotificationRegistration
{
    QString appName;
    bool setupSucceeded = false;
};

} // namespace zt
