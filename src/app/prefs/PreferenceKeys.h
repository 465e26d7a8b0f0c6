#pragma once

#include <QtCore/QString>

// The preference keys of the foundation; each area keeps its own beside its code. Keys are
// bare: the store adds its own namespace prefix on disk.
namespace zt::prefkeys {

inline const QString locale = QStringLiteral("app.locale");
inline const QString uiScale = QStringLiteral("app.uiScale");
inline const QString uiScaleFitWindow = QStringLiteral("app.uiScaleFitWindow");
inline const QString audioVolume = QStringLiteral("audio_volume");

} // namespace zt::prefkeys
