#pragma once

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <optional>

namespace zt {

// What the local zone says of a wall-clock time: its instant, its offset and whether it is
// daylight time.
struct LocalInstant
{
    qint64 msecs = 0;
    int offsetSeconds = 0;
    bool daylightTime = false;

    bool operator==(const LocalInstant&) const = default;
};

// A local wall-clock time read as QDateTime(date, time) reads it, without asking the system's
// zone each time: QDateTime asks it for every local time it builds or compares, and the C
// library checks the zone's file again on each call. The offset of each wall-clock hour is
// asked once and kept, but only for an hour that no change of offset comes within two days of
// (no gap, no fold, nothing that one C library call could resolve unlike another) and between
// 1970 and 2037, where QDateTime asks the C library and does not guess. For any other hour this
// is none, and the caller builds the QDateTime. The offsets are kept per thread for the life of
// the program, so a change of the system's zone while it runs is not seen.
std::optional<LocalInstant> knownLocalInstant(const QDate& date, const QTime& time);

} // namespace zt
