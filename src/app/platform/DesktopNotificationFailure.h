#pragma once

#include "base/Failure.h"

namespace zt {

// The desktop refused a notification or has no notification service. Its text form:
// "DesktopNotificationFailure(org.freedesktop.DBus.Error.ServiceUnknown): message [server: S]",
// with the desktop's own message where it sent one.
class DesktopNotificationFailure : public Failure
{
public:
    DesktopNotificationFailure(const QString& reason, const QString& desktopMessage = {});

    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

} // namespace zt
