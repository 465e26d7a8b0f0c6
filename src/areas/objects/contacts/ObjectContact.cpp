/*
 * Turns a contact into and out of the service's JSON and builds the texts that show it. Reading is
 * lenient for texts and flags but strict for the partition number, where a wrong kind of value
 * stops the read with an exception. The two directions are not mirror images: the id is read but
 * never written into the body, since a request names the contact by its path.
 */
#include "areas/objects/contacts/ObjectContact.h"

#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/http/OrderedJson.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <cmath>

namespace zt {

QString ObjectContact::toString() const
{
    return TextForm(*this).str();
}

ObjectContact ObjectContact::fromJson(const QJsonObject& json)
{
    ObjectContact contact;
    contact.id = jsonText(json.value(QStringLiteral("id")));
    const QJsonValue partition = json.value(QStringLiteral("partitionNum"));
    if (isPresent(partition)) {
        // Checked before looseInt, so a text or a flag is refused here instead of being turned
        // into some partition.
        if (!partition.isDouble() || !std::isfinite(partition.toDouble()))
            throw JsonShapeFailure(QStringLiteral("partitionNum"));
        contact.partitionNum = looseInt(partition);
    }
    contact.firstName = jsonText(json.value(QStringLiteral("firstName")));
    contact.lastName = jsonText(json.value(QStringLiteral("lastName")));
    // The comparison looks at the JSON type as well as the value, so a missing key, null, 0 or the
    // text "false" all leave the flag set.
    contact.notifyOnIncident = json.value(QStringLiteral("notifyOnIncident")) != QJsonValue(false);
    // A "phones" that is missing or not a list reads as an empty array, so the loop adds nothing
    // and the contact has no phones.
    for (const QJsonValue& phone : json.value(QStringLiteral("phones")).toArray()) {
        const QString text = jsonText(phone);
        if (!text.isEmpty())
            contact.phones.append(text);
    }
    const QJsonValue email = json.value(QStringLiteral("email"));
    if (isPresent(email))
        contact.email = jsonText(email);
    return contact;
}

QByteArray ObjectContact::toJson() const
{
    OrderedJsonObject body;
    body.add(QStringLiteral("firstName"), firstName)
        .add(QStringLiteral("lastName"), lastName)
        .add(QStringLiteral("notifyOnIncident"), notifyOnIncident)
        .add(QStringLiteral("phones"), QJsonArray::fromStringList(phones));
    if (email && !email->isEmpty())
        body.add(QStringLiteral("email"), *email);
    body.add(QStringLiteral("partitionNum"),
             partitionNum ? QJsonValue(*partitionNum) : QJsonValue(QJsonValue::Null));
    return body.bytes();
}

QString ObjectContact::fullName() const
{
    QStringList parts;
    for (const QString& part : {firstName, lastName}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

QString ObjectContact::initials() const
{
    // A letter outside the basic plane is two code units: never cut one in half.
    const auto first = [](const QString& name) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            return QString();
        // " anna" and "Berg" give "a" and "B", then "AB" after upper-casing; with one name blank
        // the other's letter stands alone.
        const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
        return trimmed.left(length);
    };
    const QString letters = first(firstName) + first(lastName);
    return letters.isEmpty() ? QStringLiteral("?") : letters.toUpper();
}

} // namespace zt
