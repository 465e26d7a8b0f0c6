/*
 * Works out everything a team row and its task card display, as plain values. teamRowLook takes
 * the name and online state from the helpers in TeamRows.h, derives colours, badge, details and
 * last-seen text from them, and nests the result of teamTaskLook when the team has a task. The
 * current time, clock style and accent are passed in by the caller.
 */
#include "areas/dispatch/TeamRowLook.h"

#include "areas/dispatch/TeamRows.h"
#include "areas/dispatch/TeamTaskText.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "base/Palette.h"

#include "base/TextForm.h"
#include <QtCore/QDateTime>
#include <QtCore/QStringList>

namespace zt {

QString timeOfDayText(qint64 epochMs, const TimeOfDayStyle& style)
{
    const QTime time = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime().time();
    if (style.twentyFourHour)
        return time.toString(QStringLiteral("HH:mm"));
    // The locale's short format decides the order and any day-half marker.
    return qtLocaleOf(style.locale).toString(time, QLocale::ShortFormat);
}

// The status is compared exactly with "ARRIVED"; every other status, an unknown one included, is
// red.
TeamTaskLook teamTaskLook(const AlarmAssignment& task)
{
    return {.label = teamStatusLabel(task.status),
            .colour =
                task.status == QLatin1String("ARRIVED") ? palette::accentBlue : palette::accentRed,
            .minutes = etaText(task.etaSeconds),
            .address = task.address};
}

TeamRowLook teamRowLook(const DispatcherTeam& row, const std::optional<AlarmAssignment>& task,
                        bool selected, qint64 nowMs, const TimeOfDayStyle& clock, quint32 accent)
{
    TeamRowLook look;
    look.name = teamDisplayName(row);
    // Decided once, so that the icon, the badge and the last-seen text cannot disagree within one
    // row.
    look.online = isTeamOnline(row, nowMs);
    look.iconColour = look.online ? accent : palette::mutedText;
    look.badge =
        look.online ? DispatcherPanelTexts::badgeOnline() : DispatcherPanelTexts::badgeOffline();
    look.badgeColour = look.online ? palette::accentBlue : palette::accentRed;
    // The number is left out of this test but joined below: call sign "A1" with number "77" gives
    // "A1 · 77", while "77" alone gives an empty text.
    if (!row.callSign.isEmpty() || !row.vehicle.isEmpty()) {
        QStringList parts;
        for (const QString& part : {row.callSign, row.vehicle, row.vehicleNumber}) {
            if (!part.isEmpty())
                parts.append(part);
        }
        look.details = parts.join(QStringLiteral(" · "));
    }
    // An arrival time of 0 is the field's default, not a moment; without this check the row would
    // show the epoch's time of day.
    if (!look.online && row.location && row.location->receivedAtMs > 0)
        look.lastSeen =
            DispatcherPanelTexts::lastSeen() + timeOfDayText(row.location->receivedAtMs, clock);
    if (task)
        look.task = teamTaskLook(*task);
    look.selected = selected;
    return look;
}

QString TimeOfDayStyle::toString() const
{
    return TextForm(*this).str();
}

QString TeamTaskLook::toString() const
{
    return TextForm(*this).str();
}

QString TeamRowLook::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
