#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

struct TrashedObject;

// The second line of a bin entry in the deletion section, in the current language: the number
// alone without a purge date, else the number with the days left to restore it; "—" for a
// missing number.
QString binEntrySecondLine(const TrashedObject& entry, const QDateTime& now);

} // namespace zt
