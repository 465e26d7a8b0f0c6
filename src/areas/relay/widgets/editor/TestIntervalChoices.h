#pragma once

#include <QtCore/QList>

namespace zt {

// The periodic test intervals the editor offers, in minutes.
const QList<int>& offeredTestIntervals();

} // namespace zt
