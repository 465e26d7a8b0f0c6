/*
 * Maps the service's status and category codes to labels in the current language, and statuses to
 * a colour too. Codes are compared upper-cased, so "new" and "NEW" look the same, and an unknown
 * one falls through to its own text.
 */
#include "areas/support/TicketStatus.h"

#include "areas/support/texts/SupportTexts.h"

namespace zt {

namespace {

const QString kNoValue = QStringLiteral("—");

} // namespace

TicketStatusStyle ticketStatusStyle(const QString& status)
{
    const QString code = status.toUpper();
    if (code == ticketStatus::fresh)
        return {SupportTexts::statusNew(), 0x60A5FA};
    if (code == ticketStatus::inProgress)
        return {SupportTexts::statusInProgress(), 0xFBBF24};
    // Two codes share one look, but they stay distinct for the filter: a list holding both gets
    // two chips with the same label.
    if (code == ticketStatus::resolved || code == ticketStatus::done)
        return {SupportTexts::statusResolved(), 0x4ADE80};
    if (code == ticketStatus::closed)
        return {SupportTexts::statusClosed(), ticketGreyRgb};
    // Shows the status as it was passed, not the upper-cased code: "on_hold" stays "on_hold".
    return {status.isEmpty() ? kNoValue : status, ticketGreyRgb};
}

// "device" gives the device label, while an unknown "Garden" is shown unchanged.
QString ticketCategoryLabel(const std::optional<QString>& category)
{
    if (!category || category->isEmpty())
        return kNoValue;
    const QString code = category->toUpper();
    if (code == QLatin1String("APP"))
        return SupportTexts::categoryApp();
    if (code == QLatin1String("DEVICE"))
        return SupportTexts::categoryDevice();
    if (code == QLatin1String("ALARM"))
        return SupportTexts::categoryAlarm();
    if (code == QLatin1String("BILLING"))
        return SupportTexts::categoryBilling();
    if (code == QLatin1String("SOFTWARE"))
        return SupportTexts::categorySoftware();
    if (code == QLatin1String("OTHER"))
        return SupportTexts::categoryOther();
    return *category;
}

} // namespace zt
