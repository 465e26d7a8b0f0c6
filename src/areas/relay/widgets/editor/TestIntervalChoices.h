#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The periodic test intervals the editor offers, in minutes.
const QList<int>& offeredTestIntervals();

// "every 4 hours": by days when the minutes are a multiple of 1440, else by hours when they are
// a multiple of 60, else by minutes; in the current language. The receiver settings dialog
// states a receiver's period by the same rule.
QString testIntervalLabel(int minutes);

} // namespace zt
