/*
 * Turns a category code into its label by searching a fixed table from the top; a code not listed
 * gives no value, which leaves the fallback to the caller.
 */
#include "areas/journal/EventCategoryLabel.h"

#include "areas/journal/texts/JournalPanelTexts.h"

#include <QtCore/QString>

#include <array>
#include <utility>

namespace zt {

namespace {

// Holds pointers to the texts, which are called only at lookup. The 12 must match the rows: a
// larger count would fill the rest with null texts.
const std::array<std::pair<QLatin1String, const Text*>, 12> kCategoryLabels{{
    {QLatin1String("ALARM"), &JournalCategoryTexts::alarm},
    {QLatin1String("INCIDENTS"), &JournalCategoryTexts::incidents},
    {QLatin1String("SERVICE"), &JournalCategoryTexts::service},
    {QLatin1String("NORMAL"), &JournalCategoryTexts::normal},
    {QLatin1String("SECURITY_ACTIVATE"), &JournalCategoryTexts::arming},
    {QLatin1String("SECURITY_DEACTIVATE"), &JournalCategoryTexts::disarming},
    {QLatin1String("HUB_AVAILABLE"), &JournalPanelTexts::hubAvailability},
    {QLatin1String("OPERATOR_AVAILABLE"), &JournalPanelTexts::operatorAvailability},
    {QLatin1String("DEFECT"), &JournalCategoryTexts::faults},
    {QLatin1String("VIDEO"), &JournalCategoryTexts::video},
    {QLatin1String("AUTOMATION"), &JournalCategoryTexts::automation},
    {QLatin1String("USER"), &JournalCategoryTexts::users},
}};

} // namespace

std::optional<QString> eventCategoryLabel(const QString& code)
{
    // The comparison minds case, so "alarm" does not find "ALARM".
    for (const auto& [listed, label] : kCategoryLabels) {
        if (code == listed)
            return (*label)();
    }
    return std::nullopt;
}

} // namespace zt
