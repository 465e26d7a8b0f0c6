/*
 * Collects the facts about one event code and one receiver into a value for display. They are all
 * read in one call from the controller's current state. The row is a snapshot, so a later change
 * of rules or counts needs a new one.
 */
#include "areas/relay/codelist/EventCodeRuleRowData.h"

#include "areas/relay/RelayController.h"
#include "areas/relay/codelist/CodeLabels.h"
#include "base/TextForm.h"

namespace zt {

EventCodeRuleRowData eventCodeRuleRowFor(const RelayController& relay, const QString& receiverId,
                                         const CodeLabels& labels, const QString& code)
{
    const RelayState& state = relay.state();
    const ReceiverCodeTable& table = state.codeTableFor(receiverId);
    EventCodeRuleRowData row;
    row.code = code;
    row.label = labels.labelFor(code);
    // Reading with value() adds no entry for a code never counted.
    row.seenCount = state.observedCodes.value(code, 0);
    row.suggestion = relay.ruleSuggestionFor(receiverId, code);
    row.effectiveRule = table.effectiveRuleFor(code);
    row.changed = table.isCodeRuleChanged(code);
    return row;
}

QString EventCodeRuleRowData::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
