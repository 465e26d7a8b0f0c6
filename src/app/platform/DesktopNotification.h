#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// One notification of the desktop, named by the console: the id is ours, whatever the desktop
// numbers it by.
struct DesktopNotification
{
    QString id;
    QString title;
    // Plain text; lines are separated by a line feed.
    QString body;
    bool silent = false;

    ZT_VALUE(DesktopNotification, id, title, body, silent);
};

} // namespace zt
