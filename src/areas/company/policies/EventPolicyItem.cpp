/*
 * Reads one catalogue entry into an item and answers what a list needs of it: a key, a label and a
 * search match. readEventPolicyItem accepts several key names and two shapes of "group", and when
 * no group is given it derives one from the code and category. Texts are read leniently in any
 * JSON type, whereas a flag of the wrong type throws and ends the reading of the entry.
 */
#include "areas/company/policies/EventPolicyItem.h"

#include "api/envelope/JsonShapeFailure.h"
#include "base/TextForm.h"

#include <QtCore/QHash>
#include <QtCore/QJsonDocument>

namespace zt {

QString EventPolicyItem::toString() const
{
    return TextForm(*this).str();
}

// Joins both parts because one code can occur under several kinds: code E137 under kinds a and b
// gives "a|E137" and "b|E137".
QString EventPolicyItem::key() const
{
    return sourceKind + QLatin1Char('|') + eventCode;
}

QString EventPolicyItem::label() const
{
    return description.isEmpty() ? eventCode : description;
}

// The query must already be in lower case, as only the item's own texts are lowered here: "e13"
// finds code E137, "E13" does not. The code is searched besides the label, because a description
// hides it there.
bool EventPolicyItem::matchesSearch(const QString& loweredQuery) const
{
    return loweredQuery.isEmpty() || label().toLower().contains(loweredQuery) ||
           eventCode.toLower().contains(loweredQuery);
}

namespace eventpolicyitem {

// A value in its text form; absent and null read as empty.
QString textOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return {};
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Whole numbers lose their fraction, so a numeric code sent as 137 reads "137", the same as if
    // it had been sent as text.
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const qint64 whole = qint64(number);
        return double(whole) == number ? QString::number(whole) : QString::number(number);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

QString textAt(const QJsonObject& object, const char* key)
{
    return textOf(object.value(QLatin1String(key)));
}

// The fallback key also steps in when the first one is present but null or an empty text, not just
// when it is missing.
QString firstText(const QJsonObject& object, const char* key, const char* fallback)
{
    const QString first = textAt(object, key);
    return first.isEmpty() ? textAt(object, fallback) : first;
}

// `absent` stands in for a missing or null flag; any other value that is no JSON boolean, such as
// 1 or "true", throws with the key's name.
bool flagAt(const QJsonObject& object, const char* key, bool absent)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return absent;
    if (!value.isBool())
        throw JsonShapeFailure(QLatin1String(key));
    return value.toBool();
}

} // namespace eventpolicyitem

// The code decides before the category: "e461" with category "power" is raised to E461 and gives
// ALARM. An unlisted code with category "Fire" gives FIRE, and when neither is listed the result
// is OTHER_ALARM.
QString deriveEventCategory(const QString& eventCode, const QString& category)
{
    // Keys here must be in upper case and those of byCategory in lower case, because the lookups
    // convert their input that way; a key in another case would never be found.
    static const QHash<QString, QString> byCode{
        {"E137", "ALARM"},        {"R137", "ALARM"},       {"E461", "ALARM"},
        {"E406", "ALARM"},        {"E308", "POWER"},       {"AC_LOSS", "POWER"},
        {"E305", "MALFUNCTION"},  {"E603", "MALFUNCTION"}, {"R603", "MALFUNCTION"},
        {"LINK_LOSS", "NETWORK"}, {"GSM_JAM", "NETWORK"}};
    static const QHash<QString, QString> byCategory{{"fire", "FIRE"},
                                                    {"invasion", "ALARM"},
                                                    {"panic", "ALARM"},
                                                    {"security", "ALARM"},
                                                    {"alarm", "OTHER_ALARM"},
                                                    {"power", "POWER"},
                                                    {"network", "NETWORK"},
                                                    {"outputs", "MALFUNCTION"},
                                                    {"sensor", "MALFUNCTION"},
                                                    {"malfunction", "MALFUNCTION"},
                                                    {"protection", "MALFUNCTION"},
                                                    {"service", "MALFUNCTION"},
                                                    {"fault", "MALFUNCTION"},
                                                    {"device", "MALFUNCTION"},
                                                    {"restore", "MALFUNCTION"},
                                                    {"arm", "ARM_DISARM"},
                                                    {"disarm", "ARM_DISARM"},
                                                    {"delay", "ARM_DISARM"},
                                                    {"bypass", "ARM_DISARM"},
                                                    {"test", "SERVICE"},
                                                    {"event_journal", "SERVICE"}};
    if (const auto found = byCode.constFind(eventCode.toUpper()); found != byCode.cend())
        return *found;
    if (const auto found = byCategory.constFind(category.toLower()); found != byCategory.cend())
        return *found;
    return QStringLiteral("OTHER_ALARM");
}

EventPolicyItem readEventPolicyItem(const QJsonObject& entry, const QString& sourceKind)
{
    using namespace eventpolicyitem;
    EventPolicyItem item;
    // The kind comes from the caller, not from the entry, so a "sourceKind" within the entry has
    // no effect.
    item.sourceKind = sourceKind;
    item.eventCode = firstText(entry, "code", "eventCode");
    item.description = textAt(entry, "description");
    item.category = textAt(entry, "category");
    item.defaultLevel = textAt(entry, "defaultLevel");
    item.effectiveLevel = textAt(entry, "effectiveLevel");
    // A rule that does not mention these two counts as raising both alarm and incident, while an
    // unmentioned "configured" counts as not configured.
    item.createAlarm = flagAt(entry, "createAlarm", true);
    item.createIncident = flagAt(entry, "createIncident", true);
    item.configured = flagAt(entry, "configured", false);
    const QJsonValue group = entry.value(QStringLiteral("group"));
    // An object brings its key and label itself; otherwise "group" is the key and the label stands
    // beside it in the entry.
    if (group.isObject()) {
        const QJsonObject named = group.toObject();
        item.groupKey = firstText(named, "name", "code");
        item.groupLabel = firstText(named, "displayName", "label");
    } else {
        item.groupKey = textOf(group);
        item.groupLabel = firstText(entry, "groupLabel", "groupName");
    }
    // Has to follow the reading of code and category, which it uses. The label is not derived and
    // stays empty if the entry gave none.
    if (item.groupKey.isEmpty())
        item.groupKey = deriveEventCategory(item.eventCode, item.category);
    return item;
}

} // namespace zt
