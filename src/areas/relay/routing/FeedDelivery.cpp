/*
 * Sums up from a feed entry's routings what became of its event: how many receivers got it, the
 * code they share and the status text of each.
 */
#include "areas/relay/routing/FeedDelivery.h"

#include "areas/relay/model/RelayTimeText.h"
#include "areas/relay/texts/RelayDiagnosticsTexts.h"

#include <QtCore/QSet>

namespace zt {

int sentCount(const RelayFeedEntry& entry)
{
    int sent = 0;
    for (const ReceiverRouting& routing : entry.routings) {
        if (routing.event)
            ++sent;
    }
    return sent;
}

std::optional<QString> commonCode(const RelayFeedEntry& entry)
{
    // A set holds equal codes once: two receivers with the same code leave one entry, which is
    // returned; differing codes or no event at all give none.
    QSet<QString> codes;
    for (const ReceiverRouting& routing : entry.routings) {
        if (routing.event)
            codes.insert(routing.event->qualifiedCode());
    }
    if (codes.size() != 1)
        return std::nullopt;
    return *codes.cbegin();
}

QString deliveryStatusText(const ReceiverRouting& routing)
{
    // The note goes first because a duplicate has both a note and an event, and would otherwise
    // read as queued.
    if (routing.note)
        return *routing.note;
    if (!routing.event)
        return RelayDiagnosticsTexts::notSent();
    if (!routing.deliveredAt)
        return RelayDiagnosticsTexts::queued();
    return RelayDiagnosticsTexts::deliveredAt().arg(relayTimeText(*routing.deliveredAt));
}

} // namespace zt
