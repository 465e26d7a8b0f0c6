#pragma once

#include <QtCore/QString>

namespace zt {

// The times of the engineers and client users tables, in local time: a text the service sends
// with an offset, "Z" or no zone (local time) is shown in figures, which read the same in every
// language; one that is no date-time is shown as received.

// "dd.MM.yyyy, HH:mm:ss"; an empty text stays empty.
QString assignedAtText(const QString& assignedAt);
// "dd.MM.yyyy, HH:mm"; an empty text reads "—".
QString invitedAtText(const QString& invitedAt);

} // namespace zt
