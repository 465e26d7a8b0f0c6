#pragma once

#include "areas/devices/settings/DeviceOutput.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The outputs' texts in the current language. Numbers shown to the user count from 1.

// Codes 0 to 6 by name, any other as "Event N".
QString tacticLabel(int code);
// Codes 0 to 2 by name, any other as "Source N".
QString sourceLabel(int code);
// Codes 0 to 6 by name, any other as "Mode N".
QString startModeLabel(int code);
// "START output", "Lamp", "Siren", "OPV - notification release", else "Output N".
QString outputTitle(const QString& type, int outputNum);
// The second line of a tile: the OPV output's release, a lamp's or siren's binding, the
// START mode, else the tactic.
QString outputSubtitle(const DeviceOutput& output);
// "N min", the unit after the number in every language.
QString minutesText(int minutes);

// The OPV output's cutoff as its tile shows it: "Off (per GOST)" below 1 minute, else the
// minutes in amber (warning).
struct OpvCutoffLine
{
    QString text;
    bool warning = false;
};
OpvCutoffLine opvCutoffLine(int minutes);

// "Groups: " and the numbers ascending, joined by ", "; none without groups.
std::optional<QString> outputGroupsLine(const QList<int>& partitions);

} // namespace zt
