/*
 * Turns a task status code and a time to arrival in seconds into display text; etaText builds on
 * etaMinutes, so an absent time passes through as nullopt and ends as an empty string.
 */
#include "areas/dispatch/TeamTaskText.h"

#include "areas/dispatch/texts/DispatcherPanelTexts.h"

namespace zt {

QString teamStatusLabel(const QString& status)
{
    if (status == QLatin1String("ARRIVED"))
        return DispatcherPanelTexts::arrived();
    if (status == QLatin1String("ASSIGNED"))
        return DispatcherPanelTexts::assigned();
    if (status == QLatin1String("RECOMMENDED"))
        return DispatcherPanelTexts::recommended();
    if (status == QLatin1String("IN_PROGRESS"))
        return DispatcherPanelTexts::enRoute();
    if (status.isEmpty())
        return DispatcherPanelTexts::task();
    return status;
}

std::optional<qint64> etaMinutes(std::optional<int> etaSeconds)
{
    if (!etaSeconds)
        return std::nullopt;
    // In 64 bits, so that the int range's ends round without overflow.
    const qint64 seconds = *etaSeconds;
    const qint64 whole = seconds / 60;
    // Division truncates toward zero, so only a positive remainder adds a minute: 61 is 1
    // remainder 1, giving 2, while -61 is -1 remainder -1 and stays -1.
    return seconds % 60 > 0 ? whole + 1 : whole;
}

QString etaText(std::optional<int> etaSeconds)
{
    const auto minutes = etaMinutes(etaSeconds);
    return minutes ? QString::number(*minutes) + DispatcherPanelTexts::minutesAfter() : QString();
}

} // namespace zt
