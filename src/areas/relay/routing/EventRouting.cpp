/*
 * Turns one journal payload into a feed entry that holds a routing for each receiver.
 * routeToReceivers() reads the payload once and keeps a failed read as an exception. routeToOne()
 * then translates the payload with the receiver's own context, checks that the receiver is enabled
 * and hands the event to its queue. The first step that refuses ends that receiver's turn with a
 * note, and the loop goes on to the next. The entry's code is shared by the turns: it goes in by
 * reference and is set only while still empty.
 */
#include "areas/relay/routing/EventRouting.h"

#include "api/envelope/JsonReaders.h"
#include "app/log/AppLogger.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/texts/RoutingTexts.h"

#include <exception>

namespace zt {

namespace {

QString quotedName(const QString& name)
{
    return QStringLiteral("«") + name + QStringLiteral("»");
}

// Goes from the matched key to the result's source code and last to the event's own, so a result
// without an event can still name a code.
std::optional<QString> codeOf(const TranslationResult& result)
{
    if (result.matchedKey)
        return result.matchedKey;
    if (result.sourceCode)
        return result.sourceCode;
    if (result.event)
        return result.event->sourceCode;
    return std::nullopt;
}

// Leaving the event out marks the receiver as not served: sentCount() counts the routings that
// have one.
ReceiverRouting routingWithout(const ReceiverConfig& receiver, QString note)
{
    return ReceiverRouting{receiver.id, receiver.displayName(), std::nullopt, std::move(note),
                           std::nullopt};
}

// One receiver's turn. Never throws: whatever goes wrong ends in this receiver's routing.
ReceiverRouting routeToOne(const RelayState& state, const ReceiverConfig& receiver,
                           const RelayPayloadReading& payload, const std::exception_ptr& unread,
                           const RoutingSteps& steps, const Clock& clock,
                           std::optional<QString>& code)
{
    TranslationResult result;
    try {
        // A payload that could not be read fails each receiver's translation as it would have
        // failed had each read it.
        if (unread)
            std::rethrow_exception(unread);
        // The context is built inside the try as well, so a failure there also costs only this
        // receiver its event.
        result = steps.translate(translationContextFor(state, receiver.id), payload, clock);
    } catch (const std::exception& error) {
        // One entry that trips translation must not cost the other receivers theirs.
        const QString text = SpoolException::detailOf(error);
        appLogger().error(QStringLiteral("Событие не преобразовано для ") +
                          quotedName(receiver.displayName()) + QStringLiteral(": ") + text);
        return routingWithout(receiver, RoutingTexts::translationFailed().arg(text));
    }
    // Taken before the refusal and disabled checks, so the entry can show a code even when no
    // receiver gets the event. If the first translation throws, the second receiver's can still
    // supply it.
    if (!code)
        code = codeOf(result);
    if (!result.event) {
        return routingWithout(receiver,
                              result.refusalText.value_or(RelayTexts::refusalNoEventCode()));
    }
    // Comes after translation on purpose of order: a disabled receiver can still name the entry's
    // code, and a refused event shows its refusal rather than this note.
    if (!receiver.enabled)
        return routingWithout(receiver, RoutingTexts::receiverDisabled());

    try {
        switch (steps.enqueue(receiver, *result.event)) {
        case QueueHandover::notRunning:
            return routingWithout(receiver, RoutingTexts::channelNotRunning());
        case QueueHandover::queued:
            return ReceiverRouting{receiver.id, receiver.displayName(), result.event, std::nullopt,
                                   std::nullopt};
        // Keeps the event beside the note, so sentCount() counts this receiver while
        // deliveryStatusText() shows the note.
        case QueueHandover::duplicate:
            return ReceiverRouting{receiver.id, receiver.displayName(), result.event,
                                   RoutingTexts::duplicateQueued(), std::nullopt};
        }
    } catch (const std::exception& error) {
        const QString text = SpoolException::detailOf(error);
        appLogger().error(QStringLiteral("Очередь ") + quotedName(receiver.displayName()) +
                          QStringLiteral(" не приняла событие: ") + text);
        return routingWithout(receiver, RelayTexts::queueUnavailable().arg(text));
    }
    // The three cases all return, so this is reached only by a value outside the enumeration,
    // which is treated as nothing handed over.
    return routingWithout(receiver, RoutingTexts::channelNotRunning());
}

} // namespace

TranslationContext translationContextFor(const RelayState& state, const QString& receiverId)
{
    TranslationContext context;
    context.codeTable = state.codeTableFor(receiverId);
    context.registeredObjects = state.registeredObjects.value(receiverId);
    context.mappingIndex = ObjectMappingIndex(state.serverObjectMappings.value(receiverId) +
                                              state.localObjectMappings.value(receiverId));
    return context;
}

QString feedTitleOf(const QJsonObject& payload)
{
    return json::printedOrNone(payload, {"event", "objectName"})
        .value_or(RoutingTexts::untitledEvent());
}

std::optional<RelayFeedEntry> routeToReceivers(const RelayState& state, const QJsonObject& payload,
                                               const RoutingSteps& steps, const Clock& clock)
{
    if (state.receivers.isEmpty())
        return std::nullopt;
    RelayFeedEntry entry;
    entry.title = feedTitleOf(payload);
    RelayPayloadReading reading;
    std::exception_ptr unread;
    try {
        reading = RelayPayloadReading::read(payload);
    } catch (const std::exception&) {
        // The reading stays default-made here. routeToOne() does not use it, because it rethrows
        // this exception first.
        unread = std::current_exception();
    }
    for (const ReceiverConfig& receiver : state.receivers) {
        entry.routings.append(
            routeToOne(state, receiver, reading, unread, steps, clock, entry.code));
    }
    entry.time = clock.now();
    return entry;
}

} // namespace zt
