/*
 * Works out what a log row shows: its colour and icon, event, initiator, time and place. The look
 * comes from searching the row's joined words for the fragments in kRules, while the other
 * functions read their own fields straight from the row. Missing texts become a dash and an
 * unusable place becomes none, so a row with gaps can still be drawn.
 */
#include "areas/objects/card/DeviceLogRowLook.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/card/DeviceLogRows.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <QtCore/QStringList>

#include <cmath>

namespace zt {

namespace {

// The list in words only refers to an array that lives as long as the rule in kRules; a copied
// rule must not outlive it.
struct LookRule
{
    std::initializer_list<const char*> words;
    DeviceLogRowLook look;
};

// In this order: a fire alarm is a fire before it is an alarm, and "disarmed" would otherwise
// read as "armed".
const LookRule kRules[] = {
    {{"пожар", "fire"}, {0xFFFF9500, QStringLiteral("fire")}},
    {{"тревог", "alarm", "движени"}, {0xFFFF3B30, QStringLiteral("login")}},
    {{"постав", "armed", "stay"}, {0xFF37D6A0, QStringLiteral("lock")}},
    {{"снят", "disarm"}, {0xFF98989D, QStringLiteral("recordCircle")}},
    {{"закрыл", "инцидент", "норма", "normal"}, {0xFF4CD964, QStringLiteral("checkCircle")}},
    {{"video", "camera", "видео", "камер"}, {0xFF37D6A0, QStringLiteral("videocamera")}},
    {{"automation", "scenario", "output", "relay", "автоматиз", "сценар", "реле", "выход"},
     {0xFFC084FC, QStringLiteral("cpu")}},
};

// What a row shows for an event or an initiator it does not have.
const QString kNone = QStringLiteral("—");

const DeviceLogRowLook kOtherwise{0xFF636366, QStringLiteral("bolt")};

std::optional<double> readCoordinate(const QJsonValue& value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Texts such as "nan" and "inf" convert without an error, so ok alone would let them through.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

QString trimmedText(const QJsonObject& row, const char* key)
{
    return jsonText(row.value(QLatin1String(key))).trimmed();
}

} // namespace

QString DeviceLogRowLook::toString() const
{
    return TextForm(*this).str();
}

QString deviceLogRowWords(const QJsonObject& row)
{
    QStringList words;
    const QJsonValue type = row.value(QStringLiteral("type"));
    const QString typeText =
        type.isObject() ? jsonText(type.toObject().value(QStringLiteral("name"))) : jsonText(type);
    for (const QString& word : {typeText, jsonText(row.value(QStringLiteral("event"))),
                                jsonText(row.value(QStringLiteral("title"))),
                                jsonText(row.value(QStringLiteral("category")))}) {
        if (!word.isEmpty())
            words.append(word);
    }
    // The fragments in kRules are lower-case and the search is case-sensitive, so the words must
    // be lowered too.
    return words.join(u' ').toLower();
}

DeviceLogRowLook deviceLogRowLook(const QJsonObject& row)
{
    const QString words = deviceLogRowWords(row);
    for (const LookRule& rule : kRules) {
        for (const char* word : rule.words) {
            // Fragments match inside words, which covers Russian endings: "Пожарная тревога"
            // contains both "пожар" and "тревог" and takes the fire look, as that rule stands
            // first.
            if (words.contains(QString::fromUtf8(word)))
                return rule.look;
        }
    }
    return kOtherwise;
}

QString deviceLogEventText(const QJsonObject& row)
{
    // An "event" of blanks alone is empty once trimmed, so "title" gets its turn.
    for (const char* key : {"event", "title"}) {
        const QString text = trimmedText(row, key);
        if (!text.isEmpty())
            return text;
    }
    return kNone;
}

QString deviceLogInitiator(const QJsonObject& row)
{
    const QString user = trimmedText(row, "user");
    return user.isEmpty() ? kNone : user;
}

QString deviceLogTimeText(const QJsonObject& row)
{
    const std::optional<QDateTime> at = deviceLogRowTime(row);
    return at ? at->toString(QStringLiteral("HH:mm:ss")) : kNoTimeText.toString();
}

std::optional<GeoPosition> deviceLogRowPoint(const QJsonObject& row)
{
    const std::optional<double> latitude = readCoordinate(row.value(QStringLiteral("latitude")));
    const std::optional<double> longitude = readCoordinate(row.value(QStringLiteral("longitude")));
    // Only the pair 0, 0 is taken as no place; latitude 0 with longitude 30 goes on to the check
    // below.
    if (!latitude || !longitude || (*latitude == 0 && *longitude == 0))
        return std::nullopt;
    const GeoPosition point{*latitude, *longitude};
    if (!point.isValid())
        return std::nullopt;
    return point;
}

} // namespace zt
