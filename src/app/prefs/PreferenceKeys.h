#pragma once

#include <QtCore/QString>

// Every preference key of the console, in one place. Keys are bare: the store adds its own
// namespace prefix on disk.
namespace zt::prefkeys {

inline const QString locale = QStringLiteral("app.locale");
inline const QString uiScale = QStringLiteral("app.uiScale");
inline const QString uiScaleFitWindow = QStringLiteral("app.uiScaleFitWindow");
inline const QString vestaDesktop = QStringLiteral("monitoring.vesta_desktop");
inline const QString sound = QStringLiteral("monitoring.sound");
inline const QString customSounds = QStringLiteral("monitoring.custom_sounds");
inline const QString audioVolume = QStringLiteral("audio_volume");
inline const QString journalColumnWidths = QStringLiteral("journal.column_widths");
// Every key of event forwarding begins with this.
inline const QString relayPrefix = QStringLiteral("relay.");

} // namespace zt::prefkeys
