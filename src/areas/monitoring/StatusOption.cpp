/*
 * Builds the fixed choices for contacts and for teams, and finds the one that matches a stored
 * status. The lists are made anew on each call rather than kept, so the labels are in the language
 * current at that moment.
 */
#include "areas/monitoring/StatusOption.h"

#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"

namespace zt {

QString StatusOption::toString() const
{
    return TextForm(*this).str();
}

QList<StatusOption> contactStatusOptions()
{
    using T = IncidentPanelTexts;
    return {{QStringLiteral("accepted"), T::statusCallAnswered(), palette::accentBlue},
            {QStringLiteral("no_answer"), T::statusNoAnswer(), palette::accentRed}};
}

QList<StatusOption> teamStatusOptions()
{
    using T = IncidentPanelTexts;
    return {{QStringLiteral("sent"), T::statusDispatched(), palette::warningAmber},
            {QStringLiteral("arrived"), T::statusArrived(), palette::accentBlue},
            {QStringLiteral("unavailable"), T::statusUnavailable(), palette::accentRed}};
}

std::optional<StatusOption> currentStatusOption(const QList<StatusOption>& options,
                                                const QString& status)
{
    std::optional<StatusOption> current;
    // Runs to the end without a break, so the last match wins; an empty or unknown status leaves
    // the result empty.
    for (const StatusOption& option : options) {
        if (option.code == status)
            current = option;
    }
    return current;
}

} // namespace zt
