#include "areas/relay/widgets/editor/TestIntervalChoices.h"

#include "areas/relay/texts/ReceiverEditorTexts.h"

namespace zt {

const QList<int>& offeredTestIntervals()
{
    static const QList<int> minutes{5, 10, 15, 30, 60, 240, 720, 1440};
    return minutes;
}

QString testIntervalLabel(int minutes)
{
    constexpr int day = 1440;
    constexpr int hour = 60;
    // 0 is a multiple of everything; it reads as the minutes it is.
    if (minutes != 0 && minutes % day == 0)
        return ReceiverEditorTexts::everyDays().arg(minutes / day);
    if (minutes != 0 && minutes % hour == 0)
        return ReceiverEditorTexts::everyHours().arg(minutes / hour);
    return ReceiverEditorTexts::everyMinutes().arg(minutes);
}

} // namespace zt
