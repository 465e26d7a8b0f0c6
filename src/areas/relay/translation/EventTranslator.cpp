#include "areas/relay/translation/EventTranslator.h"

#include "api/envelope/JsonReaders.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/translation/PayloadValues.h"

namespace zt {

namespace {

std::optional<QString> upper(std::optional<QString> text)
{
    if (text)
        *text = text->toUpper();
    return text;
}

int payloadPartition(const QJsonObject& payload)
{
    return payload::integer(payload, {"partitionNum", "partition", "groupNum"}).value_or(0);
}

int payloadZone(const QJsonObject& payload)
{
    return payload::integer(payload, {"zoneNum", "zone"}).value_or(0);
}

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
    if (std::optional<QString> id = json::trimmedPrintedOrNone(payload, "id"))
        return *id;
    const QString source = hubId.value_or(accountNumber);
    const std::optional<QString> dateText =
        json::trimmedPrintedOrNone(payload, {"eventDate", "createDate"});
    if (!dateText)
        return QString::number(uniqueMicrosSinceEpoch(clock)) + u'-' + source;
    const QString code =
        upper(json::trimmedPrintedOrNone(payload, "eventCode")).value_or(QString());
    return QStringList{source, code, QString::number(payloadPartition(payload)),
                       QString::number(payloadZone(payload)), *dateText}
        .join(u'|');
}

TranslationResult translateEvent(const TranslationContext& context, const QJsonObject& payload,
                                 const Clock& clock)
{
    const std::optional<QString> eventCode =
        upper(json::trimmedPrintedOrNone(payload, "eventCode"));
    const std::optional<QString> cidKey = upper(json::trimmedPrintedOrNone(payload, "cid"));
    const std::optional<QString> matchedKey = cidKey ? cidKey : eventCode;

    const std::optional<CidCodeRule> rule = context.codeTable.ruleFor(cidKey, eventCode);
    if (!rule) {
        // The back end named a code, be it only a cid key: that code is the one not forwarded.
        if (matchedKey && *matchedKey != QLatin1StringView("UNKNOWN"))
            return refuse(TranslationRefusal::codeNotForwarded,
                          RelayTexts::refusalCodeNotForwarded().arg(*matchedKey), eventCode,
                          matchedKey);
        return refuse(TranslationRefusal::noEventCode, RelayTexts::refusalNoEventCode(), eventCode,
                      matchedKey);
    }

    const std::optional<QString> hubId =
        json::firstTrimmedPrintedOrNone(payload, {"hubId", "deviceId"});
    const int partition = payloadPartition(payload);
    std::optional<QString> payloadNumber;
    if (const auto number =
            json::firstTrimmedPrintedOrNone(payload, {"objectNumber", "hubNumber", "number"})) {
        if (QString digits = payload::digitsOnly(*number); !digits.isEmpty())
            payloadNumber = std::move(digits);
    }

    if (!context.registeredObjects.contains(hubId, payloadNumber, partition)) {
        if (context.registeredObjects.isEmpty())
            return refuse(TranslationRefusal::noObjectRegistered,
                          RelayTexts::refusalNoObjectRegistered(), eventCode, matchedKey);
        return refuse(TranslationRefusal::objectNotRegistered,
                      RelayTexts::refusalObjectNotRegistered(), eventCode, matchedKey);
    }

    QString account = payloadNumber.value_or(QString());
    int accountPartition = partition;
    if (const std::optional<MappedObjectNumber> mapped =
            context.mappingIndex.lookup(hubId, partition)) {
        account = mapped->objectNumber;
        accountPartition = mapped->partition;
    }
    if (account.isEmpty())
        return refuse(TranslationRefusal::noAccountNumber, RelayTexts::refusalNoAccountNumber(),
                      eventCode, matchedKey);

    CmsEvent event;
    event.id = eventIdFor(payload, hubId, account, clock);
    event.createdAt = clock.now().toLocalTime();
    event.eventAt = payload::date(payload, {"eventDate", "createDate"});
    event.objectNumber = account;
    event.code = rule->code;
    event.restore = rule->restore;
    event.partition = accountPartition;
    event.zone = payloadZone(payload);
    event.hubId = hubId;
    event.sourceCode = eventCode;
    event.description = json::firstTrimmedPrintedOrNone(payload, {"event", "objectName"});

    TranslationResult result;
    result.event = std::move(event);
    result.matchedKey = matchedKey;
    return result;
}

} // namespace zt
