#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace zt {

struct JournalEvent;

// The journal's row colours (0xAARRGGBB): softer than the console's red and amber, so that a
// page of alarms stays readable on the dark rows.
namespace journalColours {
inline constexpr quint32 alarmRed = 0xFFE76A57;
inline constexpr quint32 warningYellow = 0xFFF8DF52;
inline constexpr quint32 successGreen = 0xFFA6EB5B;
inline constexpr quint32 neutralGrey = 0xFFADADAD;
} // namespace journalColours

// The colour of a severity, compared exactly after upper-casing: "CRITICAL" and "ERROR" red,
// "WARNING" yellow, "SUCCESS" green, anything else (also "ERROR_X") grey.
quint32 severityColour(const QString& severity);

// The entry's strip and badge colour: its severity's when it has one; otherwise from its
// category and alarm level, the first that holds of: category "ALARM" or level "HIGH" red,
// category "INCIDENTS" or "SERVICE" or level "MEDIUM" yellow, category "SECURITY_DEACTIVATE" or
// "NORMAL" green, else grey. The level comes before "SERVICE", so a high service event is red.
quint32 rowColour(const JournalEvent& event);

} // namespace zt
