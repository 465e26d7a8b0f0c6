/*
 * Turns the codes, types and numbers of a device's outputs into the texts shown to the user, with
 * the wording itself taken from OutputTexts. The functions keep no state: each works from its
 * arguments alone. outputSubtitle builds on the label functions, choosing by the record's kind
 * which code is worth showing, and opvCutoffLine builds on minutesText.
 */
#include "areas/devices/settings/OutputWording.h"

#include "areas/devices/texts/OutputTexts.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace zt {

QString tacticLabel(int code)
{
    using T = OutputTexts;
    switch (code) {
    case 0:
        return T::tacticNotConfigured();
    case 1:
        return T::tacticArmingControl();
    case 2:
        return T::tacticAlarm();
    case 3:
        return T::tacticRemoteIndicator();
    case 4:
        return T::tacticFire();
    case 5:
        return T::siren();
    case 6:
        return T::releaseOpvMirror();
    default:
        return T::eventNumbered().arg(code);
    }
}

QString sourceLabel(int code)
{
    using T = OutputTexts;
    switch (code) {
    case 0:
        return T::sourceSystem();
    case 1:
        return T::sourceGroup();
    case 2:
        return T::sourceZone();
    default:
        return T::sourceNumbered().arg(code);
    }
}

QString startModeLabel(int code)
{
    using T = OutputTexts;
    switch (code) {
    case 0:
        return T::modeOff();
    case 1:
        return T::modeArmingConfirmation();
    case 2:
        return T::modeAlarmEcho();
    case 3:
        return T::modeGroupLamp();
    case 4:
        return T::modeFireEcho();
    case 5:
        return T::siren();
    case 6:
        return T::releaseOpvMirror();
    default:
        return T::modeNumbered().arg(code);
    }
}

// The comparison is exact and case-sensitive, so a type such as "lamp" falls through to the
// numbered title.
QString outputTitle(const QString& type, int outputNum)
{
    if (type == u"ZAP")
        return OutputTexts::startTitle();
    if (type == u"LAMP")
        return OutputTexts::lampTitle();
    if (type == u"SIREN")
        return OutputTexts::sirenTitle();
    if (type == u"OPV")
        return OutputTexts::opvTitle();
    // Widened before adding 1, so that the largest int cannot overflow; outputNum 0 shows as 1.
    return OutputTexts::outputNumbered().arg(qint64(outputNum) + 1);
}

QString outputSubtitle(const DeviceOutput& output)
{
    // The first match wins: ev is read only for a record that is neither OPV, lamp, siren nor
    // START, and mode only for START.
    if (output.isOpv())
        return OutputTexts::releaseOpvMirror();
    if (output.isLampOrSiren())
        return OutputTexts::partitionBinding();
    if (output.isStart())
        return startModeLabel(output.mode);
    return tacticLabel(output.ev);
}

QString minutesText(int minutes)
{
    return OutputTexts::minutes().arg(minutes);
}

OpvCutoffLine opvCutoffLine(int minutes)
{
    // Zero and negative minutes both count as off, without the warning; 1 is the first value that
    // shows as minutes with it.
    if (minutes < 1)
        return {OutputTexts::offPerGost(), false};
    return {minutesText(minutes), true};
}

std::optional<QString> outputGroupsLine(const QList<int>& partitions)
{
    if (partitions.isEmpty())
        return std::nullopt;
    // Sorted as numbers on a copy, since the caller's list is const. Sorting the texts instead
    // would put "10" before "2"; here 10, 2, 1 reads "1, 2, 10". Repeated numbers stay repeated.
    QList<int> sorted = partitions;
    std::sort(sorted.begin(), sorted.end());
    QStringList numbers;
    for (int number : std::as_const(sorted))
        numbers.append(QString::number(number));
    return OutputTexts::groupsLine().arg(numbers.join(QStringLiteral(", ")));
}

} // namespace zt
