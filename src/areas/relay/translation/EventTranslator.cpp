/*
 * Takes a payload through a fixed row of checks and builds the receiver's event only when all have
 * passed. A rule must be found first, then the object must be registered, then an account number
 * must be known; the first check that fails decides the refusal. The overloads for raw JSON only
 * read the payload and pass it on. The event's id is made last, because it may need the account
 * number.
 */
#include "areas/relay/translation/EventTranslator.h"

#include "api/envelope/JsonReaders.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/texts/RelayTexts.h"

namespace zt {

namespace {

// The event stays unset, while the code and the matched key go along so that a refusal can still
// be traced to its entry.
TranslationResult refuse(TranslationRefusal refusal, QString text,
                         const std::optional<QString>& eventCode,
                         const std::optional<QString>& matchedKey)
{
    TranslationResult result;
    result.refusal = refusal;
    result.refusalText = std::move(text);
    result.sourceCode = eventCode;
    result.matchedKey = matchedKey;
    return result;
}

} // namespace

QString eventIdFor(const QJsonObject& payload, const std::optional<QString>& hubId,
                   const QString& accountNumber, const Clock& clock)
{
    RelayPayloadReading reading = RelayPayloadReading::read(payload);
    // The caller's hub id replaces the one read, even when it is empty; the id then falls back on
    // the account number.
    reading.hubId = hubId;
    return eventIdFor(reading, accountNumber, clock);
}

QString eventIdFor(const RelayPayloadReading& payload, const QString& accountNumber,
                   const Clock& clock)
{
    if (payload.id)
        return *payload.id;
    const QString source = payload.hubId.value_or(accountNumber);
    // Without a date a repeat cannot be told from a new event, so each call makes a different id.
    if (!payload.dateText)
        return QString::number(uniqueMicrosSinceEpoch(clock)) + u'-' + source;
    // Hub H1, code ARMED, partition 1 and zone 0 give "H1|ARMED|1|0|" and the date. The date goes
    // in as the text that came, and a missing code leaves its place empty, so the other parts keep
    // their positions.
    return QStringList{source, payload.eventCode.value_or(QString()),
                       QString::number(payload.partition), QString::number(payload.zone),
                       *payload.dateText}
        .join(u'|');
}

TranslationResult translateEvent(const TranslationContext& context, const QJsonObject& payload,
                                 const Clock& clock)
{
    return translateEvent(context, RelayPayloadReading::read(payload), clock);
}

TranslationResult translateEvent(const TranslationContext& context,
                                 const RelayPayloadReading& payload, const Clock& clock)
{
    const std::optional<QString>& eventCode = payload.eventCode;
    const std::optional<QString>& cidKey = payload.cidKey;
    // The cid key goes before the event code, in the refusal's text as well as in the result.
    const std::optional<QString> matchedKey = cidKey ? cidKey : eventCode;

    const std::optional<CidCodeRule> rule = context.codeTable.ruleFor(cidKey, eventCode);
    if (!rule) {
        // The back end named a code, be it only a cid key: that code is the one not forwarded.
        if (matchedKey && *matchedKey != QLatin1StringView("UNKNOWN"))
            return refuse(TranslationRefusal::codeNotForwarded,
                          RelayTexts::refusalCodeNotForwarded().arg(*matchedKey), eventCode,
                          matchedKey);
        // Reached when the payload names no code at all, or just the word UNKNOWN.
        return refuse(TranslationRefusal::noEventCode, RelayTexts::refusalNoEventCode(), eventCode,
                      matchedKey);
    }

    const std::optional<QString>& hubId = payload.hubId;
    const int partition = payload.partition;
    const std::optional<QString>& payloadNumber = payload.objectNumber;

    // Asked with the payload's own number and partition, before the mapping below changes them.
    if (!context.registeredObjects.contains(hubId, payloadNumber, partition)) {
        if (context.registeredObjects.isEmpty())
            return refuse(TranslationRefusal::noObjectRegistered,
                          RelayTexts::refusalNoObjectRegistered(), eventCode, matchedKey);
        return refuse(TranslationRefusal::objectNotRegistered,
                      RelayTexts::refusalObjectNotRegistered(), eventCode, matchedKey);
    }

    QString account = payloadNumber.value_or(QString());
    int accountPartition = partition;
    // The mapping replaces number and partition together: 1234 partition 2, mapped to 5678
    // partition 1, is sent as the latter. It can also supply a number when the payload has none.
    if (const std::optional<MappedObjectNumber> mapped =
            context.mappingIndex.lookup(hubId, partition)) {
        account = mapped->objectNumber;
        accountPartition = mapped->partition;
    }
    if (account.isEmpty())
        return refuse(TranslationRefusal::noAccountNumber, RelayTexts::refusalNoAccountNumber(),
                      eventCode, matchedKey);

    CmsEvent event;
    // Takes the mapped account but the payload's own partition, so for a dated entry with a hub id
    // a changed mapping leaves the id as it was.
    event.id = eventIdFor(payload, account, clock);
    event.createdAt = clock.now().toLocalTime();
    event.eventAt = payload.eventAt;
    event.objectNumber = account;
    event.code = rule->code;
    event.restore = rule->restore;
    event.partition = accountPartition;
    event.zone = payload.zone;
    event.hubId = hubId;
    event.sourceCode = eventCode;
    event.description = payload.description;

    TranslationResult result;
    result.event = std::move(event);
    result.matchedKey = matchedKey;
    return result;
}

} // namespace zt
