#pragma once

#include <QtCore/QString>

namespace zt {

// How often the periodic link test goes, in the current language: in days when the minutes
// make whole days, else in hours when they make whole hours, else in minutes.
QString formatTestPeriod(int minutes);

} // namespace zt
