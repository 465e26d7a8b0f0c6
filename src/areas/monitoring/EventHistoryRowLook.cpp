/*
 * Works out how one timeline row looks, so that drawing needs no further reading of the event.
 * eventHistoryRowLook first settles the icon and colour, from the incident's code or from the
 * event's texts, and then fills in the time and the texts. Values that cannot be shown become a
 * dash, except the user, which stays empty.
 */
#include "areas/monitoring/EventHistoryRowLook.h"

#include "api/envelope/JsonValues.h"
#include "areas/journal/LogTone.h"
#include "areas/monitoring/IncidentIndicators.h"
#include "areas/monitoring/ShownDateTime.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <QtCore/QStringList>

namespace zt {

QString EventHistoryRowLook::toString() const
{
    return TextForm(*this).str();
}

QString eventTypeName(const QJsonObject& event)
{
    const QJsonValue type = event.value(QStringLiteral("type"));
    if (type.isObject())
        return jsonText(type.toObject().value(QStringLiteral("name")));
    return jsonText(type);
}

namespace {

QString rowMember(const QJsonObject& event, const char* key)
{
    return jsonText(event.value(QLatin1String(key)));
}

// What the text rules read: the type and the texts of the event, the present ones in order.
QString rowIconText(const QJsonObject& event)
{
    // The parts are joined with spaces into one text. A type object contributes only its name, so
    // {"type": {"name": "Alarm"}, "message": "Door"} gives "Alarm Door".
    QStringList parts;
    const QJsonValue type = event.value(QStringLiteral("type"));
    if (!type.isUndefined() && !type.isNull())
        parts.append(eventTypeName(event));
    for (const char* key : {"event", "message", "title", "category"}) {
        const QJsonValue value = event.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isNull())
            parts.append(jsonText(value));
    }
    return parts.join(u' ');
}

QString rowTimeText(const QJsonObject& event)
{
    QString text = rowMember(event, "createDate");
    // The second key is read only when the first is empty. A filled "createDate" that does not
    // parse ends in the dash.
    if (text.isEmpty())
        text = rowMember(event, "created_at");
    if (const auto time = parseShownDateTime(text))
        return time->toString(QStringLiteral("HH:mm:ss"));
    return kNoTimeText.toString();
}

QString rowMainText(const QJsonObject& event)
{
    for (const char* key : {"event", "message", "title"}) {
        // Trimming comes before the check, so an "event" of spaces alone gives way to "message".
        const QString text = rowMember(event, key).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return kNoTimeText.toString();
}

} // namespace

EventHistoryRowLook eventHistoryRowLook(const QJsonObject& event)
{
    EventHistoryRowLook look;
    const QString code = rowMember(event, "__incidentEventCode");
    if (!code.isEmpty())
        look.codeIndicator = eventIndicatorForCode(code);
    // Set even when a code indicator was found; the tone is then not used for the colour.
    look.textIcon = textIconForEvent(rowIconText(event));
    look.colour = look.codeIndicator ? look.codeIndicator->colour : toneColour(look.textIcon.tone);
    // An indicator found for the code rules out the muted look, whatever the tone of the text.
    look.muted = !look.codeIndicator && look.textIcon.tone == LogTone::muted;
    look.time = rowTimeText(event);
    look.mainText = rowMainText(event);
    look.userText = rowMember(event, "user").trimmed();
    return look;
}

} // namespace zt
