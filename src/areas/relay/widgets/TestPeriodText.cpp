/*
 * Picks the largest unit that divides the minutes exactly and puts the count into that unit's
 * text.
 */
#include "areas/relay/widgets/TestPeriodText.h"

#include "areas/relay/texts/ForwardingPageTexts.h"

namespace zt {

QString formatTestPeriod(int minutes)
{
    constexpr int kDay = 24 * 60;
    constexpr int kHour = 60;
    // 2880 gives 2 days, 120 gives 2 hours and 90 stays 90 minutes. Zero divides by everything, so
    // it is kept out and shown in minutes.
    if (minutes != 0 && minutes % kDay == 0)
        return ForwardingPageTexts::everyDays().arg(minutes / kDay);
    if (minutes != 0 && minutes % kHour == 0)
        return ForwardingPageTexts::everyHours().arg(minutes / kHour);
    return ForwardingPageTexts::everyMinutes().arg(minutes);
}

} // namespace zt
