#pragma once

#include <QtCore/QtGlobal>

// The colours and measures the list components share with the delegates that paint the same
// rows, so that a drawn row and a row widget cannot drift apart.
namespace zt::listlook {

// The ground of a secondary sidebar button.
inline constexpr quint32 sidebarButtonSurface = 0xFF0B1524;
// The ground of the export menu.
inline constexpr quint32 menuSurface = 0xFF101319;

inline constexpr int dataRowHeight = 45;
inline constexpr int dataRowInset = 16;
inline constexpr int dataRowGap = 2;
inline constexpr qreal dataRowFill = 0.06;
inline constexpr qreal dataRowInk = 0.04;
inline constexpr int dataRowTextSize = 13;

} // namespace zt::listlook
