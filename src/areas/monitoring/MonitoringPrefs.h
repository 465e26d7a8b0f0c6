#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// How many own audio files the operator may list.
inline constexpr qsizetype kMaxCustomSounds = 5;

// The operator's monitoring preferences.
struct MonitoringPrefs
{
    // The company handles object incidents through the Vesta Desktop application.
    bool vestaDesktopHandling = true;
    // The key of a built-in alarm sound, or the path of an own audio file.
    QString sound = QStringLiteral("sound_1");
    // The operator's own audio files: at most five, no duplicates, in the order added.
    QStringList customSounds;

    ZT_VALUE(MonitoringPrefs, vestaDesktopHandling, sound, customSounds);
};

} // namespace zt
