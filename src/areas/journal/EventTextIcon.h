#pragma once

#include "areas/journal/LogTone.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The icon an event's timeline row shows when it carries no code, and the tone it is drawn in,
// as its text tells them.
struct EventTextIcon
{
    // A drawing of the journal icon set, such as "Fire-M".
    QString icon;
    LogTone tone = LogTone::muted;

    ZT_VALUE(EventTextIcon, icon, tone);
};

// The icon of the first of EventTextIconRules that matches anywhere in the lower-cased text;
// "Notifications-M", muted, when none does.
EventTextIcon textIconForEvent(const QString& text);

} // namespace zt
