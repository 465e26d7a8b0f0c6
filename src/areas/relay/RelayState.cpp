#include "areas/relay/RelayState.h"

#include "base/TextForm.h"

namespace zt {

ChannelStatus RelayState::statusFor(const QString& receiverId) const
{
    return channelStatuses.value(receiverId, ChannelStatus::idle());
}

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
