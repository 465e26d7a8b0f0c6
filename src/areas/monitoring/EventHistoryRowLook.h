#pragma once

#include "areas/journal/EventIndicator.h"
#include "areas/journal/EventTextIcon.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What one row of an object's timeline shows, read once from the event.
struct EventHistoryRowLook
{
    // The incident's own code ("__incidentEventCode") decides icon and colour when there is
    // one; otherwise the text does.
    std::optional<EventIndicator> codeIndicator;
    EventTextIcon textIcon;
    // 0xAARRGGBB: the code indicator's colour, else the tone's.
    quint32 colour = 0;
    // Without a code and with a muted text: drawn in the background's grey.
    bool muted = false;
    // "HH:mm:ss", "—" without a readable time.
    QString time;
    // The first of "event", "message", "title" that is not blank; "—" when none is.
    QString mainText;
    // "user", trimmed; empty when there is none.
    QString userText;

    ZT_VALUE(EventHistoryRowLook, codeIndicator, textIcon, colour, muted, time, mainText, userText);
};

EventHistoryRowLook eventHistoryRowLook(const QJsonObject& event);

// The name of an event's type: "type"'s "name" when "type" is an object, else "type" itself.
QString eventTypeName(const QJsonObject& event);

} // namespace zt
