/*
 * Hands Failure the reason, the shell's text for unavailable notifications and the desktop's
 * message; an empty message becomes nullopt, so it counts as absent.
 */
#include "app/platform/DesktopNotificationFailure.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

DesktopNotificationFailure::DesktopNotificationFailure(const QString& reason,
                                                       const QString& desktopMessage)
    : Failure("DesktopNotificationFailure", reason, ShellTexts::notificationsUnavailable(),
              desktopMessage.isEmpty() ? std::nullopt : std::optional<QString>(desktopMessage)),
      m_reason(reason)
{
}

} // namespace zt
