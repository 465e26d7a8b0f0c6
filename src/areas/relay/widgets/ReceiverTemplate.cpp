/*
 * Prepares data for adding or editing a receiver: a fresh config, and a map of the channels
 * already held by others.
 */
#include "areas/relay/widgets/ReceiverTemplate.h"

#include "app/time/UniqueMicros.h"
#include "areas/relay/texts/ForwardingPageTexts.h"

namespace zt {

ReceiverConfig newReceiverTemplate(const RelayState& state, const Clock& clock)
{
    ReceiverConfig receiver;
    receiver.id = QStringLiteral("r") + QString::number(uniqueMicrosSinceEpoch(clock));
    receiver.name = ForwardingPageTexts::newReceiverName().arg(state.receivers.size() + 1);
    return receiver;
}

QMap<QString, QString> otherReceiverChannels(const RelayState& state, const QString& excludedId)
{
    QMap<QString, QString> owners;
    for (const ReceiverConfig& receiver : state.receivers) {
        // The excluded receiver's own channel must not count as taken by another.
        if (receiver.id == excludedId || !receiver.hasValidAddress())
            continue;
        // QMap::insert replaces the value of an equal key.
        owners.insert(receiver.channelKey(), receiver.displayName());
    }
    return owners;
}

} // namespace zt
