#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The operator's monitoring preferences.
struct MonitoringPrefs
{
    // The company handles object incidents through the Vesta Desktop application.
    bool vestaDesktopHandling = true;
    // The key of a built-in alarm sound, or the path of an own audio file.
    QString sound = QStringLiteral("sound_1");
    // The operator's own audio files: at most five, no duplicates, in the order added.
    QStringList customSounds;

    bool operator==(const MonitoringPrefs&) const = default;
    QString toString() const;
};

size_t qHash(const MonitoringPrefs& prefs, size_t seed = 0);

} // namespace zt
