/*
 * Collects the parts of a responder's text and joins them at the end. Objects lead back into
 * joinedResponderText with a fixed set of keys, and each part passes through addResponderPart, so
 * blanks leave no stray separators.
 */
#include "areas/monitoring/ResponderText.h"

#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>
#include <QtCore/QStringList>

namespace zt {

namespace {

void addResponderPart(QStringList& parts, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        parts.append(trimmed);
}

void addResponderValue(QStringList& parts, const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return;
    if (value.isArray()) {
        // Elements go straight to jsonText, without the object step below.
        for (const QJsonValue& element : value.toArray())
            addResponderPart(parts, jsonText(element));
        return;
    }
    if (value.isObject()) {
        // An object counts as one part, dropped when none of its three keys gives text.
        addResponderPart(parts,
                         joinedResponderText(value.toObject(), {"name", "title", "description"}));
        return;
    }
    addResponderPart(parts, jsonText(value));
}

} // namespace

QString joinedResponderText(const QJsonObject& record, std::initializer_list<const char*> keys)
{
    QStringList parts;
    for (const char* key : keys)
        addResponderValue(parts, record.value(QLatin1String(key)));
    return parts.join(QStringLiteral(" · "));
}

} // namespace zt
