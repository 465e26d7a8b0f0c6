#pragma once

#include <QtCore/QtGlobal>

// The console's fixed colours, as 0xAARRGGBB, in one place. Widgets turn them into QColor.
namespace zt::palette {

inline constexpr quint32 pageBackground = 0xFF010101;
inline constexpr quint32 cardSurface = 0xFF101319;
inline constexpr quint32 border = 0xFF1A2C3E;
inline constexpr quint32 secondaryText = 0xFF8E8E93;
inline constexpr quint32 mutedText = 0xFF6E6E73;
inline constexpr quint32 warningAmber = 0xFFF59E0B;
// Fire, smoke and gas indicators: the one colour that outranks red on an incident card.
inline constexpr quint32 fireOrange = 0xFFFF6B00;
inline constexpr quint32 buttonSurface = 0xFF19242E;
// The object card's panels and the rows inside them, and the quieter border around a panel.
inline constexpr quint32 panelSurface = 0xFF0B1524;
inline constexpr quint32 panelBorder = 0xFF10202E;
inline constexpr quint32 badgeOrange = 0xFFB64016;
inline constexpr quint32 accentBlue = 0xFF002FA7;
inline constexpr quint32 accentRed = 0xFFDC2222;
inline constexpr quint32 violet = 0xFFA07BFF;
inline constexpr quint32 white = 0xFFFFFFFF;
inline constexpr quint32 black = 0xFF000000;
inline constexpr quint32 schemeDark = 0xFF121212;
inline constexpr quint32 noticeBlue = 0xFF60A5FA;
inline constexpr quint32 switchOffSurface = 0xFF1A2838;
inline constexpr quint32 dialogSurface = 0xFF14202E;
inline constexpr quint32 dialogScrim = 0x8A000000;
// The deeper veil of the object information form, which takes the operator's whole attention.
inline constexpr quint32 deepDialogScrim = 0x99000000;
// The cards of a settings dialog, a shade lighter than the dialog (cardSurface) they stand on.
inline constexpr quint32 settingsCard = 0xFF1B2029;
// The items of the narrow objects list beside the object card.
inline constexpr quint32 listItemSurface = 0xFF1E2836;
// The glow at the top of the shell: dark red while new incidents wait, dark blue otherwise.
inline constexpr quint32 glowAlarm = 0xFF4E0B0B;
inline constexpr quint32 glowCalm = 0xFF0A1D33;

} // namespace zt::palette
