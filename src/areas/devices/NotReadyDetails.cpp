/*
 * Turns a device's refusal to arm into one readable sentence. The parser accepts only a 409 answer
 * and gathers zones and groups from its data; the describer then words the zones if there are any,
 * else the groups, else a general refusal. Empty details are therefore a valid result, distinct
 * from none.
 */
#include "areas/devices/NotReadyDetails.h"

#include "api/ApiException.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/texts/NotReadyTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <map>

namespace zt {

QString NotReadyZone::toString() const
{
    return TextForm(*this).str();
}

QString NotReadyDetails::toString() const
{
    return TextForm(*this).str();
}

namespace {

// "Zone 5", "зона №5", "Аймақ 12": a name the device made up, which says no more than the number.
bool isGenericZoneName(const QString& name)
{
    // Anchored at both ends, so "Zone 5" counts as generic while "Zone 5 hall" is kept as a real
    // name. The caller trims the name first; outer spaces would otherwise defeat the anchors.
    static const QRegularExpression generic(QStringLiteral("^(зона|zone|аймақ)\\s*№?\\s*\\d+$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return generic.match(name).hasMatch();
}

std::optional<int> zoneNumberOf(const QJsonValue& value)
{
    // Zone numbers start at 1, so zero, negative and unreadable values are all dropped.
    const std::optional<int> number = looseInt(value);
    if (!number || *number < 1)
        return std::nullopt;
    return number;
}

NotReadyDetails readDetails(const QJsonObject& data)
{
    // Keyed by number, the map yields the ascending order and the single entry per number that the
    // result promises.
    std::map<int, std::optional<QString>> zones;
    for (const QJsonValue& element : data.value(QLatin1String("zoneDetails")).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject zone = element.toObject();
        const std::optional<int> number = zoneNumberOf(zone.value(QLatin1String("zoneNum")));
        if (!number)
            continue;
        const QString name = jsonText(zone.value(QLatin1String("name"))).trimmed();
        // Assignment lets a later entry for the same number replace an earlier one, its name
        // included.
        zones[*number] =
            name.isEmpty() || isGenericZoneName(name) ? std::nullopt : std::optional<QString>(name);
    }
    for (const QJsonValue& element : data.value(QLatin1String("zones")).toArray()) {
        // An existing entry is left alone, so a bare number never erases a name. Details naming
        // zone 3 "Hall" with zones [3, 1] give 1 without a name, then 3 "Hall".
        if (const std::optional<int> number = zoneNumberOf(element))
            zones.try_emplace(*number, std::nullopt);
    }
    // The single zone is a fallback, read only when neither list gave a usable number.
    if (zones.empty()) {
        if (const std::optional<int> number = zoneNumberOf(data.value(QLatin1String("zone"))))
            zones.try_emplace(*number, std::nullopt);
    }
    NotReadyDetails details;
    for (const auto& [number, name] : zones)
        details.zones.append({number, name});
    for (const QJsonValue& element : data.value(QLatin1String("partitions")).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject group = element.toObject();
        QString name = jsonText(group.value(QLatin1String("name"))).trimmed();
        // A group without a name is shown by its number instead.
        if (name.isEmpty())
            name = jsonText(group.value(QLatin1String("partitionNum"))).trimmed();
        // A group with neither name nor number says nothing a sentence could show.
        if (!name.isEmpty())
            details.groups.append(name);
    }
    return details;
}

} // namespace

std::optional<NotReadyDetails> parseNotReadyDetails(const std::exception& error)
{
    const auto* failure = dynamic_cast<const HttpFailure*>(&error);
    // The response must be tested before its status is read. Other exception types fail the cast
    // and give none.
    if (!failure || failure->kind() != HttpFailureKind::badResponse || !failure->response() ||
        failure->response()->status != 409)
        return std::nullopt;
    const QJsonValue data = failure->response()->json().toObject().value(QLatin1String("data"));
    // Empty details rather than none: the device did refuse, and describeNotReady still has a
    // sentence for that. A body that is not a JSON object ends here too.
    if (!data.isObject())
        return NotReadyDetails{};
    return readDetails(data.toObject());
}

QString describeNotReady(const NotReadyDetails& details)
{
    if (!details.zones.isEmpty()) {
        QStringList written;
        written.reserve(details.zones.size());
        for (const NotReadyZone& zone : details.zones) {
            QString text = QString::number(zone.number);
            if (zone.name)
                text += QStringLiteral(" «") + *zone.name + QStringLiteral("»");
            written.append(text);
        }
        const Text& sentence =
            written.size() == 1 ? NotReadyTexts::oneZone : NotReadyTexts::severalZones;
        // The list is joined first and filled in by one arg call, so a "%1" inside a zone name is
        // not substituted again. Zone 3 named "Hall" and an unnamed zone 5 read as 3 «Hall», 5.
        return sentence().arg(written.join(QStringLiteral(", ")));
    }
    if (details.groups.isEmpty())
        return NotReadyTexts::nothingNamed();
    QStringList written;
    written.reserve(details.groups.size());
    for (const QString& group : details.groups)
        written.append(QStringLiteral("«") + group + QStringLiteral("»"));
    const Text& sentence =
        written.size() == 1 ? NotReadyTexts::oneGroup : NotReadyTexts::severalGroups;
    return sentence().arg(written.join(QStringLiteral(", ")));
}

} // namespace zt
