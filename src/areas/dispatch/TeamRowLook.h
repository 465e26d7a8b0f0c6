#pragma once

#include "areas/dispatch/AlarmAssignment.h"
#include "areas/dispatch/DispatcherTeam.h"
#include "base/ValueType.h"
#include "l10n/AppLocale.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// How the time of day of "Last seen" is written: the UI language's short time, or 24-hour
// hours and minutes when the desktop asks for a 24-hour clock.
struct TimeOfDayStyle
{
    AppLocale locale = AppLocale::ru;
    bool twentyFourHour = true;

    ZT_VALUE(TimeOfDayStyle, locale, twentyFourHour);
};

// The local time of day of the moment, hours and minutes only, no date.
QString timeOfDayText(qint64 epochMs, const TimeOfDayStyle& style);

// What a team's task card shows. Colours are 0xAARRGGBB.
struct TeamTaskLook
{
    QString label;
    // Blue once the team has arrived, red otherwise.
    quint32 colour = 0;
    // "12 min", or empty without a time of arrival.
    QString minutes;
    // Empty: no address line.
    QString address;

    ZT_VALUE(TeamTaskLook, label, colour, minutes, address);
};

TeamTaskLook teamTaskLook(const AlarmAssignment& task);

// What one row of the teams tab shows, in the language of the moment. Colours are 0xAARRGGBB.
struct TeamRowLook
{
    QString name;
    bool online = false;
    // The wheel: the accent while online, dim grey otherwise.
    quint32 iconColour = 0;
    // "ONLINE" in blue or "OFFLINE" in red.
    QString badge;
    quint32 badgeColour = 0;
    // The call sign, vehicle and its number joined with " · "; empty: no second line (a
    // number alone does not make one).
    QString details;
    // "Last seen: " and the time of day, for an offline team that has a position; else empty.
    QString lastSeen;
    std::optional<TeamTaskLook> task;
    bool selected = false;

    ZT_VALUE(TeamRowLook, name, online, iconColour, badge, badgeColour, details, lastSeen, task,
             selected);
};

TeamRowLook teamRowLook(const DispatcherTeam& row, const std::optional<AlarmAssignment>& task,
                        bool selected, qint64 nowMs, const TimeOfDayStyle& clock, quint32 accent);

} // namespace zt
