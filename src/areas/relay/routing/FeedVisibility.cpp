#include "areas/relay/routing/FeedVisibility.h"

#include "areas/relay/RelayController.h"

namespace zt {

bool isCidTableEvent(const RelayState& state, const std::optional<QString>& code)
{
    if (!code || code->isEmpty())
        return false;
    // An event sent by hand carries the Contact ID code the operator chose: it needs no rule of a
    // table, and the operator who just sent it must see it arrive.
    if (*code == RelayController::manualProbeSource)
        return true;
    if (state.codeTables.isEmpty())
        return ReceiverCodeTable::empty().ruleForEventCode(code).has_value();
    for (const ReceiverCodeTable& table : state.codeTables) {
        if (table.ruleForEventCode(code))
            return true;
    }
    return false;
}

QList<RelayFeedEntry> visibleFeedEntries(const RelayState& state)
{
    if (state.showAllFeedEvents)
        return state.feed;
    QList<RelayFeedEntry> shown;
    for (const RelayFeedEntry& entry : state.feed) {
        if (isCidTableEvent(state, entry.code))
            shown.append(entry);
    }
    return shown;
}

int hiddenFeedCount(const RelayState& state)
{
    int hidden = 0;
    for (const RelayFeedEntry& entry : state.feed) {
        if (!isCidTableEvent(state, entry.code))
            ++hidden;
    }
    return hidden;
}

} // namespace zt
