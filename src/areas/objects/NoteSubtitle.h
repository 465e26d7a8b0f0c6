#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

struct ObjectNote;

// "dd.MM.yyyy HH:mm" in local time, on the 24-hour clock.
QString formatNoteDateTime(const QDateTime& dateTime);

// "dd.MM.yyyy" in local time.
QString formatDateDdMmYyyy(const QDateTime& dateTime);

// The line of a note's end, only when it has one: "Valid until" and the day, or "Expired" and
// the day when the service marks it expired. Empty without an end, expired or not.
QString noteValidityText(const ObjectNote& note);

// The small print under a note, joined by " · ": its author, trimmed, when there is one; when
// it was written; then "expired" alone when the service says so, else "valid until" and the
// end when it has one. Empty when none of them applies. The verdict is the service's: the
// console never works it out from the end date.
QString noteSubtitle(const ObjectNote& note);

} // namespace zt
