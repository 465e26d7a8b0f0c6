#pragma once

#include "app/time/Clock.h"
#include "areas/relay/RelayState.h"
#include "areas/relay/routing/RelayFeedEntry.h"
#include "areas/relay/translation/EventTranslator.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

// How a receiver's channel took an event handed to it.
enum class QueueHandover
{
    queued,
    // Its queue already holds an event with this id, or sent one lately.
    duplicate,
    // The receiver has no running channel: nothing was handed over.
    notRunning
};

// What routing asks of the engine beyond its state.
struct RoutingSteps
{
    using Translate = std::function<TranslationResult(const TranslationContext&,
                                                      const RelayPayloadReading&, const Clock&)>;
    using Enqueue = std::function<QueueHandover(const ReceiverConfig&, const CmsEvent&)>;

    Translate translate = [](const TranslationContext& context, const RelayPayloadReading& payload,
                             const Clock& clock) {
        return translateEvent(context, payload, clock);
    };
    // Throws when the receiver's queue cannot take the event.
    Enqueue enqueue;
};

// What translation knows of one receiver in this state: its code table, its registered objects
// and its mapping, the server's entries followed by the local ones so that a local entry wins.
TranslationContext translationContextFor(const RelayState& state, const QString& receiverId);

// The feed title of a journal entry: its event, else its object's name, else "Event".
QString feedTitleOf(const QJsonObject& payload);

// Offers one journal entry to every receiver of the state in list order, its payload read once
// for all of them, and says what became of it for each: exactly one routing per receiver, whatever
// failed on the way. A translation or a queue that fails costs only that receiver its event; its
// routing says why. The entry's code is the first one a translation names (its cid key, else its
// event code); its time is the clock's when the last receiver was served. None when the state has
// no receivers.
std::optional<RelayFeedEntry> routeToReceivers(const RelayState& state, const QJsonObject& payload,
                                               const RoutingSteps& steps, const Clock& clock);

} // namespace zt
