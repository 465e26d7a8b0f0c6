/*
 * Turns a queue alarm into the texts and colour of its row. The level alone decides both colour
 * and priority word, so they cannot disagree: "HIGH" gives red, while "high" or an empty level
 * gives amber.
 */
#include "areas/dispatch/AlarmRowLook.h"

#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"

namespace zt {

bool isHighPriority(const DispatcherAlarm& alarm)
{
    return alarm.level == QLatin1String("HIGH");
}

AlarmRowLook alarmRowLook(const DispatcherAlarm& alarm, bool selected)
{
    const bool high = isHighPriority(alarm);
    return {.colour = high ? palette::accentRed : palette::warningAmber,
            .title = alarm.address.isEmpty() ? DispatcherPanelTexts::noAddress() : alarm.address,
            .priority = high ? DispatcherPanelTexts::priorityHigh()
                             : DispatcherPanelTexts::priorityMedium(),
            .message = alarm.message,
            .selected = selected};
}

QString AlarmRowLook::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
