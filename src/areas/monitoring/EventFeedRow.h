#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One row of a plain event feed (an incident's activity): an icon of the console's set, the
// text and the time as shown.
struct EventFeedRow
{
    // "dangerCircle", "checkCircle", "dangerTriangle" or "recordCircle".
    QString icon;
    // "message", else "description"; "Event" in the current language when both are absent.
    QString text;
    // "created_at", else "createdAt": "dd.MM.yyyy HH:mm" when it reads as ISO-8601, else as
    // sent; empty without either.
    QString time;

    ZT_VALUE(EventFeedRow, icon, text, time);
};

EventFeedRow eventFeedRow(const QJsonObject& event);

// The feed's icon for a text: lost before found before alarm, each searched anywhere in the
// lower-cased text.
QString eventFeedIcon(const QString& text);

} // namespace zt
