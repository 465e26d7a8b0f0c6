/*
 * Picks a dialog's title from the most specific text present, and renders input and result through
 * TextForm.
 */
#include "areas/relay/codelist/CidCodeEditInput.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/translation/EventTypeLabels.h"
#include "base/TextForm.h"

namespace zt {

QString CidCodeEditInput::dialogTitle() const
{
    // An empty title counts as none, as does an empty key; a key without a label is shown itself.
    if (title && !title->isEmpty())
        return *title;
    if (eventKey && !eventKey->isEmpty()) {
        if (const std::optional<QString> label = eventTypeLabels(*eventKey))
            return *label;
        return *eventKey;
    }
    return EventCodeRuleTexts::customEventCode();
}

QString CidCodeEditInput::toString() const
{
    return TextForm(*this).str();
}

QString CidCodeEditResult::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
