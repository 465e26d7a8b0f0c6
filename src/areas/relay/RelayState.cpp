/*
 * Answers per-receiver questions about the forwarding state and applies changes to it. An unknown
 * receiver id gives an idle, empty or absent result instead of an error. addToFeed edits the state
 * in place, while copyWith changes a copy and leaves the source as it was.
 */
#include "areas/relay/RelayState.h"

#include "base/TextForm.h"

namespace zt {

ChannelStatus RelayState::statusFor(const QString& receiverId) const
{
    return channelStatuses.value(receiverId, ChannelStatus::idle());
}

// The reference may point into codeTables, so it must not outlive this state or a change to that
// map.
const ReceiverCodeTable& RelayState::codeTableFor(const QString& receiverId) const
{
    const auto it = codeTables.constFind(receiverId);
    return it != codeTables.constEnd() ? *it : ReceiverCodeTable::empty();
}

std::optional<ReceiverConfig> RelayState::receiverById(const QString& receiverId) const
{
    for (const ReceiverConfig& receiver : receivers) {
        if (receiver.id == receiverId)
            return receiver;
    }
    return std::nullopt;
}

QList<ObjectMappingEntry> RelayState::objectMappingsFor(const QString& receiverId) const
{
    // The operand order matters: objectNumberAt takes the last match, so swapping them would let
    // server entries beat local ones.
    return serverObjectMappings.value(receiverId) + localObjectMappings.value(receiverId);
}

QList<ObjectMappingEntry> RelayState::localObjectMappingsFor(const QString& receiverId) const
{
    return localObjectMappings.value(receiverId);
}

RegisteredObjects RelayState::registeredObjectsFor(const QString& receiverId) const
{
    return registeredObjects.value(receiverId);
}

std::optional<QString> RelayState::objectNumberAt(const QString& receiverId,
                                                  const QStringList& keys,
                                                  std::optional<int> partition) const
{
    // Blank keys are dropped, so an entry with a blank hub id never matches.
    QSet<QString> wanted;
    for (const QString& key : keys) {
        const QString normal = key.trimmed().toLower();
        if (!normal.isEmpty())
            wanted.insert(normal);
    }
    // As forwarding builds its index: in list order, a later entry replacing an earlier one.
    std::optional<QString> number;
    // No early exit: with "A1" giving 100 and then " a1 " giving 200 in one partition, key "a1"
    // yields 200.
    for (const ObjectMappingEntry& entry : objectMappingsFor(receiverId)) {
        if (entry.partitionNum == partition && wanted.contains(entry.hubId.trimmed().toLower()))
            number = entry.objectNumber;
    }
    return number;
}

void RelayState::addToFeed(const RelayFeedEntry& entry)
{
    feed.prepend(entry);
    if (feed.size() > maxFeedEntries)
        feed.resize(maxFeedEntries);
}

RelayState RelayState::copyWith(const std::function<void(RelayState&)>& change) const
{
    RelayState next = *this;
    change(next);
    return next;
}

QString RelayState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
