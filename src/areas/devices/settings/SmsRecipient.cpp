/*
 * Turns the service's JSON answer into recipients sorted by slot, and turns event masks and
 * refusal statuses into text for the user. Reading runs from readSmsRecipientList through
 * readRecipient to typedValue, whose exception passes up through all of them, so a caller gets a
 * complete list or none. The mask helpers build on one another: the summary asks for the events of
 * the mask, then for each event's label.
 */
#include "areas/devices/settings/SmsRecipient.h"

#include "areas/devices/texts/DeviceSmsTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>

namespace zt {

namespace sms_recipient {

// Absent and null take the default; anything but the expected type fails the list.
QJsonValue typedValue(const QJsonObject& object, const char* key, QJsonValue::Type type)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull() || value.type() == type)
        return value;
    throw SmsRecipientListUnreadable(QString::fromLatin1(key));
}

// Drops the fraction toward zero, so 3.9 gives 3 and -0.5 gives 0, while 1e12 is clamped to
// 2147483647. The clamp must come before the cast, since converting a double outside the range of
// int is undefined behaviour.
int wholeNumber(const QJsonObject& object, const char* key)
{
    const QJsonValue value = typedValue(object, key, QJsonValue::Double);
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    // Far outside any slot or mask: read as the nearest int rather than overflow.
    return int(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

SmsRecipient readRecipient(const QJsonObject& object)
{
    SmsRecipient recipient;
    recipient.idx = wholeNumber(object, "idx");
    // An absent or null name stays unset, while an empty string is kept as a name that is set but
    // empty.
    const QJsonValue name = typedValue(object, "name", QJsonValue::String);
    if (name.isString())
        recipient.name = name.toString();
    recipient.phone = typedValue(object, "phone", QJsonValue::String).toString();
    recipient.enabled = typedValue(object, "enabled", QJsonValue::Bool).toBool();
    recipient.events = wholeNumber(object, "events");
    return recipient;
}

} // namespace sms_recipient

QString SmsRecipient::toString() const
{
    return TextForm(*this).str();
}

SmsRecipientListUnreadable::SmsRecipientListUnreadable(const QString& key)
    : Failure("SmsRecipientListUnreadable", key, DeviceSmsTexts::loadFailed())
{
}

QList<SmsRecipient> readSmsRecipientList(const QJsonValue& body)
{
    // An object without "data" yields an undefined value, which is no array and so ends as an
    // empty list, not as an error.
    const QJsonValue list =
        body.isObject() ? body.toObject().value(QLatin1StringView("data")) : body;
    QList<SmsRecipient> recipients;
    if (!list.isArray())
        return recipients;
    for (const QJsonValue& element : list.toArray()) {
        if (element.isObject())
            recipients.append(sms_recipient::readRecipient(element.toObject()));
    }
    // Stable, so two entries with the same idx keep the order of the answer, and
    // SmsRecipientsState::recipientIn then finds the one that came first.
    std::stable_sort(recipients.begin(), recipients.end(),
                     [](const SmsRecipient& a, const SmsRecipient& b) { return a.idx < b.idx; });
    return recipients;
}

QList<SmsEvent> smsEventsOfMask(int mask)
{
    QList<SmsEvent> events;
    for (SmsEvent event : enumValues<SmsEvent>()) {
        if (mask & smsEventBit(event))
            events.append(event);
    }
    return events;
}

QString smsEventLabel(SmsEvent event)
{
    using T = DeviceSmsTexts;
    // Without a default case, a compiler that checks enum switches can point out an event added
    // without a label.
    switch (event) {
    case SmsEvent::intrusion:
        return T::intrusion();
    case SmsEvent::fire:
        return T::fire();
    case SmsEvent::trouble:
        return T::trouble();
    case SmsEvent::arm:
        return T::arm();
    case SmsEvent::disarm:
        return T::disarm();
    case SmsEvent::duress:
        return T::duress();
    case SmsEvent::power:
        return T::power();
    case SmsEvent::tamper:
        return T::tamper();
    }
    return {};
}

QString smsEventsSummary(int mask)
{
    if (mask == 0)
        return DeviceSmsTexts::eventsNone();
    if (mask == kSmsAllEventsMask)
        return DeviceSmsTexts::eventsAll();
    // Only the part of a label before its first space is used: "Alpha beta" would add "Alpha", and
    // a one-word label stays whole.
    QStringList words;
    for (SmsEvent event : smsEventsOfMask(mask))
        words.append(smsEventLabel(event).section(u' ', 0, 0));
    return DeviceSmsTexts::eventsPrefix() + words.join(QStringLiteral(", "));
}

QString describeSmsRecipientFailure(int status, const QString& fallback)
{
    using T = DeviceSmsTexts;
    switch (status) {
    case 400:
        return T::checkRecipient();
    case 401:
        return T::deviceAuthorization();
    case 403:
        return T::noAccess();
    case 408:
        return T::deviceUnavailable();
    case 409:
        return T::deviceArmed();
    default:
        return fallback;
    }
}

} // namespace zt
