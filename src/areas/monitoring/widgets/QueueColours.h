#pragma once

#include <QtCore/QtGlobal>

namespace zt {

// Every rule of the queue screen (the column's edge, the header underlines, the panel's
// dividers): one colour, so that they read as one set of lines.
inline constexpr quint32 kQueueDivider = 0xFF1B1F26;

} // namespace zt
