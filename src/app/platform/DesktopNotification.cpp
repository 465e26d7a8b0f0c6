/*
 * Gives the notification its text form by way of TextForm.
 */
#include "app/platform/DesktopNotification.h"

#include "base/TextForm.h"

namespace zt {

QString DesktopNotification::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
