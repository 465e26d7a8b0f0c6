/*
 * Turns one event of a plain feed into the row that is shown. eventFeedRow picks the text and the
 * time from alternative keys, then passes the chosen text to eventFeedIcon, so the icon follows
 * what the operator reads. The key helpers judge only whether a value is there, not whether it
 * says anything.
 */
#include "areas/monitoring/EventFeedRow.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/ShownDateTime.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "base/TextForm.h"

#include <QtCore/QRegularExpression>

namespace zt {

QString EventFeedRow::toString() const
{
    return TextForm(*this).str();
}

namespace {

bool presentFeedValue(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

// An empty string counts as present, so an empty first key still wins over a filled second one.
// Only a missing or null value moves on.
QString firstPresentText(const QJsonObject& event, const char* first, const char* second)
{
    const QJsonValue one = event.value(QLatin1String(first));
    if (presentFeedValue(one))
        return jsonText(one);
    const QJsonValue other = event.value(QLatin1String(second));
    if (presentFeedValue(other))
        return jsonText(other);
    return {};
}

} // namespace

QString eventFeedIcon(const QString& text)
{
    struct Rule
    {
        QRegularExpression pattern;
        const char* icon;
    };
    // The order matters because the patterns match inside words: "disconnected" also contains
    // "connected", and "не в сети" contains "в сети". With the second rule first, both would get
    // "checkCircle".
    static const Rule rules[] = {
        {QRegularExpression(QStringLiteral("offline|не в сети|disconnect|lost|недоступ")),
         "dangerCircle"},
        {QRegularExpression(QStringLiteral("online|в сети|connected|онлайн|восстанов")),
         "checkCircle"},
        {QRegularExpression(QStringLiteral("тревог|alarm|проникнов|движени")), "dangerTriangle"},
    };
    // The patterns are written in lower case and match case-sensitively.
    const QString lower = text.toLower();
    for (const Rule& rule : rules) {
        if (rule.pattern.match(lower).hasMatch())
            return QLatin1String(rule.icon);
    }
    return QStringLiteral("recordCircle");
}

EventFeedRow eventFeedRow(const QJsonObject& event)
{
    EventFeedRow row;
    const bool hasText = presentFeedValue(event.value(QStringLiteral("message"))) ||
                         presentFeedValue(event.value(QStringLiteral("description")));
    row.text = hasText ? firstPresentText(event, "message", "description")
                       : IncidentPanelTexts::feedEvent();
    const QString time = firstPresentText(event, "created_at", "createdAt");
    const auto shown = time.isEmpty() ? std::nullopt : parseShownDateTime(time);
    // A time that does not parse is shown as sent rather than dropped.
    row.time = shown ? shown->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : time;
    row.icon = eventFeedIcon(row.text);
    return row;
}

} // namespace zt
